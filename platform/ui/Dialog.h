#pragma once

// Dialogs built from a template: data exchange, the modal run, the dialog commands and the
// window menu.

#include <vector>

#include "DialogWindowHost.h"
#include "Menu.h"
#include "Wnd.h"

class CDialog;

class CDataExchange {
public:
    explicit CDataExchange(CDialog* dialog) : m_pDlgWnd(dialog) {}

    // Attaches control to the dialog's control with this ID, once.
    void BindControl(int id, CWnd& control);

    CDialog* m_pDlgWnd;
};

void DDX_Control(CDataExchange* pDX, int nIDC, CWnd& rControl);

class CDialog : public CWnd, private DialogWindowHost {
public:
    explicit CDialog(UINT templateId, CWnd* parent = nullptr);
    ~CDialog() override;

    // Creates the window, runs it modally until EndDialog, destroys it and returns the result;
    // -1 when the window could not be created.
    virtual INT_PTR DoModal();

    // Opens the window without a modal run: the same creation, binding and OnInitDialog as
    // DoModal. The window stays until DestroyWindow or the dialog object goes.
    BOOL Create();

    void EndDialog(int result);
    void DestroyWindow();

    // The window menu: the system's standard items, then whatever the dialog appends (which is
    // what its Items() lists); null while there is no window.
    CMenu* GetSystemMenu(BOOL revert);

protected:
    virtual void DoDataExchange(CDataExchange* pDX);
    virtual BOOL OnInitDialog();
    virtual void OnOK();
    virtual void OnCancel();
    void OnPaint();

    // The data exchange; controls are bound on the first one.
    void UpdateData();

    const MessageMap* GetMessageMap() const override;
    LRESULT DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

private:
    friend class CDataExchange;

    BOOL CreateWindow(bool modal);
    // The window that owns this one: the parent, else the main window; null for none.
    CWnd* Owner() const;
    // Ends the ownership of this dialog's window by its owner's, once either goes.
    void LeaveOwner();
    LRESULT Deliver(UINT message, WPARAM wParam, LPARAM lParam) override {
        return SendMessage(message, wParam, lParam);
    }

    UINT m_templateId;
    CWnd* m_pParentWnd;
    CMenu m_systemMenu;
    std::vector<CWnd*> m_boundControls;
    // The dialog whose window owns this one's, and the dialogs whose windows this one owns. An
    // owned window is destroyed before its owner's, whichever object goes first: a back end
    // takes owned windows with their owner, and their dialogs would then reach them freed.
    CDialog* m_ownerDialog = nullptr;
    std::vector<CDialog*> m_ownedDialogs;
};

// The dialog class of the framework's visual manager; it looks like a plain dialog here.
class CDialogEx : public CDialog {
public:
    using CDialog::CDialog;
};
