#pragma once

// A window or control: its text, its messages and their default processing.

#include "MessageMap.h"
#include "Win32Types.h"

// A back end's window or control (BackEnd.h).
struct NativeWindow;

class CWnd : public CCmdTarget {
public:
    CWnd() = default;
    CWnd(const CWnd&) = delete;
    CWnd& operator=(const CWnd&) = delete;
    ~CWnd() override;

    // Copies at most maxCount - 1 characters and the terminator; returns the characters copied.
    int GetWindowTextW(WCHAR* buffer, int maxCount) const;
    void SetWindowTextW(const WCHAR* text);

    BOOL IsIconic() const;
    // SW_SHOW shows the window, brings it forward and gives it the input; SW_HIDE hides it.
    void ShowWindow(int nCmdShow);
    BOOL IsWindowVisible() const;
    void GetClientRect(CRect* rect) const;
    // The window's place on the screen, its frame included.
    void GetWindowRect(CRect* rect) const;
    void MoveWindow(int x, int y, int nWidth, int nHeight);
    // An owned window opens beside its owner (Placement.h) and comes forward; shown already, it
    // comes forward where it is.
    void ShowBesideOwner();

    // From now on a WM_TIMER with idEvent every elapse milliseconds, until KillTimer; a timer set
    // again with the same ID starts afresh. Returns idEvent, or 0 when the window has no timers.
    UINT_PTR SetTimer(UINT_PTR idEvent, UINT elapse);
    BOOL KillTimer(UINT_PTR idEvent);

    // Delivers a message through WindowProc.
    LRESULT SendMessage(UINT message, WPARAM wParam = 0, LPARAM lParam = 0);

    // The back end's window, for the layer and its tests; null while none is bound.
    NativeWindow* Handle() const { return m_window; }

protected:
    // Every message of the window: through the message map, else to default processing.
    virtual LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam);
    // Default processing of the message being handled, with its parameters unchanged.
    LRESULT Default();
    virtual LRESULT DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam);

    NativeWindow* m_window = nullptr;

private:
    friend class CDataExchange;  // binds controls
    friend class CDialog;        // lets them go with its window

    struct CurrentMessage {
        UINT message = 0;
        WPARAM wParam = 0;
        LPARAM lParam = 0;
    };
    LRESULT Invoke(const MessageMapEntry& entry, WPARAM wParam, LPARAM lParam);

    CurrentMessage m_current;
};

class CEdit : public CWnd {
public:
    // For a text of many lines: adds lines (one, or several each ending "\r\n" but the last) at
    // its end, keeping at most keptLines lines.
    void AppendLines(const WCHAR* lines, int keptLines);
};
