#include "Dialog.h"

#include "Resources.h"
#include "SystemCalls.h"
#include "WinApp.h"

void CDataExchange::BindControl(int id, CWnd& control) {
    if (control.m_window != nullptr || m_pDlgWnd->m_window == nullptr) return;
    control.m_window = win32::Control(m_pDlgWnd->m_window, id);
    m_pDlgWnd->m_boundControls.push_back(&control);
}

CDialog::CDialog(UINT templateId, CWnd* parent) : m_templateId(templateId), m_pParentWnd(parent) {}

CDialog::~CDialog() {
    // The deriving classes, and the controls they bound, are gone by now: the window is let go
    // of without reaching back into them.
    if (m_window == nullptr) return;
    win32::ReleaseHost(m_window);
    m_boundControls.clear();
    DestroyWindow();
}

BOOL CDialog::CreateWindow(bool /*modal: the modal run shows the window*/) {
    const DialogTemplate* dialogTemplate = FindDialogTemplate(m_templateId);
    if (dialogTemplate == nullptr || m_window != nullptr) return FALSE;
    const auto initialize = [this](NativeWindow* window) -> int {
        m_window = window;
        const BOOL focusFirstTabStop = OnInitDialog();
        // What the dialog appended to its window menu goes into the system's own.
        for (const CMenu::Item& item : m_systemMenu.Items()) {
            win32::AppendWindowMenuItem(window, item.flags, item.id, item.text);
        }
        // The framework opens a dialog that its initialisation left in place over its owner.
        if (NativeWindow* owner = OwnerWindow()) win32::CenterOnOwner(window, owner);
        return focusFirstTabStop;
    };
    return win32::CreateDialogWindow(m_templateId, OwnerWindow(), *this,
                                     dialogTemplate->layout.entries, initialize) != nullptr;
}

BOOL CDialog::Create() {
    return CreateWindow(false);
}

INT_PTR CDialog::DoModal() {
    if (!CreateWindow(true)) return -1;
    const INT_PTR result = win32::RunModal(m_window, OwnerWindow());
    DestroyWindow();
    return result;
}

void CDialog::EndDialog(int result) {
    if (m_window != nullptr) win32::EndDialogWindow(m_window, result);
}

void CDialog::DestroyWindow() {
    for (CWnd* control : m_boundControls) control->m_window = nullptr;
    m_boundControls.clear();
    m_systemMenu = CMenu();
    if (m_window != nullptr) win32::DestroyWindow(m_window);
    m_window = nullptr;
}

CMenu* CDialog::GetSystemMenu(BOOL /*revert*/) {
    return m_window != nullptr ? &m_systemMenu : nullptr;
}
