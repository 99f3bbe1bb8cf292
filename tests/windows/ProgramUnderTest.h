#pragma once

// One of the Windows builds, started as its own process, and its master window; the process is
// ended when the object goes. Without <windows.h>, so that tests that also read the resource
// tables can use it.

#include <functional>
#include <string>

struct HWND__;
using HWND = HWND__*;

class ProgramUnderTest {
public:
    // How the program's standard handles are given: the test's own, or none at all, as the
    // desktop starts a program from its Start menu or Explorer.
    enum class StandardHandles { Inherited, None };

    // Starts exe and waits (bounded) for its visible top-level window with this caption, or that
    // of the program it starts (a launcher's).
    // On the named desktop, if one is given, which the calling thread must be on too to find
    // the window.
    ProgramUnderTest(const std::wstring& exe, const std::wstring& caption,
                     StandardHandles handles = StandardHandles::Inherited,
                     const std::wstring& desktop = {});
    ~ProgramUnderTest();
    ProgramUnderTest(const ProgramUnderTest&) = delete;
    ProgramUnderTest& operator=(const ProgramUnderTest&) = delete;

    HWND Window() const { return window_; }
    // Waits (bounded) for another visible top-level window of the program with this caption
    // (none for a drop-down list).
    HWND WaitForWindow(const std::wstring& caption) const;

    std::wstring Text(int id) const;
    // Wait (bounded) for the control's text to become text, or other than text; return the text
    // then.
    std::wstring WaitForText(int id, const std::wstring& text) const;
    std::wstring WaitForTextOtherThan(int id, const std::wstring& text) const;
    void Type(int id, const std::wstring& text) const;
    void Click(int id) const;

    // The keyboard's way, through the program's message loop as a person's keys go: the focus
    // moved to the control as the Tab key moves it, characters typed, a key pressed and let go.
    void Focus(int id) const;
    void TypeKeys(int id, const std::wstring& characters) const;
    enum class Key { Down, Enter, Escape };
    void PressKey(int id, Key key) const;

    // Posts a window-menu command to the master window, as choosing its item does.
    void PostSystemCommand(unsigned command) const;

    // Waits (bounded) for window to be hidden or gone; whether it is.
    bool WaitUntilHidden(HWND window) const;

    // The master window's place on its screen: whether it lies within the work area, and that
    // area's height.
    bool WithinWorkArea() const;
    int WorkAreaHeight() const;
    // Whether the control lies wholly within the master window's client area; whether the window
    // shows its own vertical scroll bar, and that bar scrolled to its top or its end.
    bool ControlShown(int id) const;
    bool HasVerticalScrollBar() const;
    enum class ScrollTo { Top, End };
    void ScrollVertically(ScrollTo where) const;

private:
    std::wstring WaitForText(int id,
                             bool (*done)(const std::wstring& now, const std::wstring& text),
                             const std::wstring& text) const;

    void* process_ = nullptr;
    void* thread_ = nullptr;
    unsigned long processId_ = 0;
    HWND window_ = nullptr;
};

// Runs body on a thread of its own, moved onto the named desktop, which Wine makes a virtual
// desktop of the given size: a program started there (ProgramUnderTest's desktop) sees a screen
// of that size, and body finds its windows. Wine keeps that screen size for its whole session
// from then on. Whether the desktop could be made.
bool OnDesktopOfSize(const std::wstring& name, int width, int height,
                     const std::function<void()>& body);

std::wstring WindowText(HWND window);
// The whole text of a dialog's control, however long.
std::wstring DialogItemText(HWND dialog, int id);
// Waits (bounded) for that text to hold part; returns the text then.
std::wstring WaitForDialogItemTextHolding(HWND dialog, int id, const std::wstring& part);
HWND OwnerOf(HWND window);
bool IsShown(HWND window);
// The entries of a drop-down list: of the list box in the popup window; -1 when it has none.
int ListEntries(HWND popup);
