// What a dialog does with its data exchange and its commands, the same on every back end.

#include "Dialog.h"
#include "WinApp.h"

void DDX_Control(CDataExchange* pDX, int nIDC, CWnd& rControl) {
    pDX->BindControl(nIDC, rControl);
}

NativeWindow* CDialog::OwnerWindow() const {
    // A dialog without a parent is owned by the main window, which it blocks while it runs.
    const CWnd* owner = m_pParentWnd != nullptr ? m_pParentWnd : AfxGetMainWnd();
    return owner != nullptr && owner != this ? owner->Widget() : nullptr;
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
    static const MessageMap map{CWnd::GetMessageMap(), entries};
    return &map;
}

LRESULT CDialog::DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    // Closing a dialog is its Cancel command.
    if (message == WM_CLOSE) return SendMessage(WM_COMMAND, MAKEWPARAM(IDCANCEL, BN_CLICKED));
    return CWnd::DefWindowProc(message, wParam, lParam);
}
