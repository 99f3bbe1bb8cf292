#include "Dialog.h"

#include "BackEnd.h"
#include "Resources.h"
#include "WinApp.h"

void CDataExchange::BindControl(int id, CWnd& control) {
    // A control that is already bound is skipped, so a later UpdateData neither looks it up again
    // nor lists it twice.
    if (control.m_window != nullptr || m_pDlgWnd->m_window == nullptr) return;
    control.m_window = backend::Control(m_pDlgWnd->m_window, id);
    m_pDlgWnd->m_boundControls.push_back(&control);
}

void DDX_Control(CDataExchange* pDX, int nIDC, CWnd& rControl) {
    pDX->BindControl(nIDC, rControl);
}

CDialog::CDialog(UINT templateId, CWnd* parent) : m_templateId(templateId), m_pParentWnd(parent) {}

CDialog::~CDialog() {
    // The deriving classes, and the controls they bound, are gone by now: the window is let go
    // of without reaching back into them. The windows it owns go with it, first.
    if (m_window != nullptr) {
        backend::ReleaseHost(m_window);
        m_boundControls.clear();
    }
    DestroyWindow();
}

BOOL CDialog::CreateWindow(bool modal) {
    if (FindDialogTemplate(m_templateId) == nullptr || m_window != nullptr) return FALSE;
    const auto initialize = [this](NativeWindow* window) {
        m_window = window;
        m_systemMenu.m_window = window;
        return OnInitDialog() != FALSE;
    };
    CWnd* owner = Owner();
    if (backend::CreateDialogWindow(m_templateId, owner != nullptr ? owner->Handle() : nullptr,
                                    *this, modal, initialize) == nullptr) {
        return FALSE;
    }
    m_ownerDialog =
        owner != nullptr && owner->Handle() != nullptr ? dynamic_cast<CDialog*>(owner) : nullptr;
    if (m_ownerDialog != nullptr) m_ownerDialog->m_ownedDialogs.push_back(this);
    return TRUE;
}

BOOL CDialog::Create() {
    return CreateWindow(false);
}

INT_PTR CDialog::DoModal() {
    if (!CreateWindow(true)) return -1;
    CWnd* owner = Owner();
    const INT_PTR result =
        backend::RunModal(m_window, owner != nullptr ? owner->Handle() : nullptr);
    DestroyWindow();
    return result;
}

void CDialog::EndDialog(int result) {
    if (m_window != nullptr) backend::EndDialog(m_window, result);
}

void CDialog::DestroyWindow() {
    while (!m_ownedDialogs.empty()) m_ownedDialogs.back()->DestroyWindow();
    LeaveOwner();
    for (CWnd* control : m_boundControls) control->m_window = nullptr;
    m_boundControls.clear();
    m_systemMenu = CMenu();
    if (m_window != nullptr) backend::DestroyWindow(m_window);
    m_window = nullptr;
}

CMenu* CDialog::GetSystemMenu(BOOL /*revert*/) {
    return m_window != nullptr ? &m_systemMenu : nullptr;
}

CWnd* CDialog::Owner() const {
    // A dialog without a parent is owned by the main window, which it blocks while it runs.
    CWnd* owner = m_pParentWnd != nullptr ? m_pParentWnd : AfxGetMainWnd();
    return owner != this ? owner : nullptr;
}

void CDialog::LeaveOwner() {
    if (m_ownerDialog == nullptr) return;
    std::erase(m_ownerDialog->m_ownedDialogs, this);
    m_ownerDialog = nullptr;
}

void CDialog::DoDataExchange(CDataExchange*) {}

BOOL CDialog::OnInitDialog() {
    UpdateData();
    return TRUE;
}

void CDialog::UpdateData() {
    CDataExchange exchange(this);
    DoDataExchange(&exchange);
}

void CDialog::OnOK() {
    EndDialog(IDOK);
}

void CDialog::OnCancel() {
    EndDialog(IDCANCEL);
}

void CDialog::OnPaint() {
    Default();
}

const MessageMap* CDialog::GetMessageMap() const {
    static const MessageMapEntry entries[] = {
        message_map::Clicked(IDOK, &CDialog::OnOK),
        message_map::Clicked(IDCANCEL, &CDialog::OnCancel),
        message_map::Message(WM_PAINT, &CDialog::OnPaint),
    };
    // The chain leads on to the CWnd table, so the rows above are found before any row there with
    // the same key.
    static const MessageMap map{CWnd::GetMessageMap(), entries};
    return &map;
}

LRESULT CDialog::DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    // Closing a dialog is its Cancel command.
    if (message == WM_CLOSE) return SendMessage(WM_COMMAND, MAKEWPARAM(IDCANCEL, BN_CLICKED));
    return CWnd::DefWindowProc(message, wParam, lParam);
}
