#include "Dialog.h"

#include <QWidget>

#include "DialogWindow.h"
#include "WinApp.h"

namespace {

struct StandardItem {
    UINT flags;
    UINT command;
    const WCHAR* english;
    const WCHAR* japanese;
};

// The window menu as English and Japanese Windows write it.
constexpr StandardItem kStandardItems[] = {
    {MF_STRING, SC_RESTORE, u"&Restore", u"元のサイズに戻す(&R)"},
    {MF_STRING, SC_MOVE, u"&Move", u"移動(&M)"},
    {MF_STRING, SC_SIZE, u"&Size", u"サイズ変更(&S)"},
    {MF_STRING, SC_MINIMIZE, u"Mi&nimize", u"最小化(&N)"},
    {MF_STRING | MF_GRAYED, SC_MAXIMIZE, u"Ma&ximize", u"最大化(&X)"},
    {MF_SEPARATOR, 0, nullptr, nullptr},
    {MF_STRING, SC_CLOSE, u"&Close\tAlt+F4", u"閉じる(&C)\tAlt+F4"},
};

void AppendStandardItems(CMenu& menu) {
    const bool japanese = ProgramResources().language == kLangJapanese;
    for (const StandardItem& item : kStandardItems) {
        menu.AppendMenuW(item.flags, item.command, japanese ? item.japanese : item.english);
    }
}

}  // namespace

void CDataExchange::BindControl(int id, CWnd& control) {
    if (control.m_window != nullptr || m_pDlgWnd->Window() == nullptr) return;
    control.m_window = m_pDlgWnd->Window()->Control(id);
    m_pDlgWnd->m_boundControls.push_back(&control);
}

void DDX_Control(CDataExchange* pDX, int nIDC, CWnd& rControl) {
    pDX->BindControl(nIDC, rControl);
}

CDialog::CDialog(UINT templateId, CWnd* parent) : m_templateId(templateId), m_pParentWnd(parent) {}

CDialog::~CDialog() {
    // The deriving classes, and the controls they bound, are gone by now: the window is let go
    // of without reaching back into them.
    if (m_window == nullptr) return;
    Window()->ReleaseHost();
    m_boundControls.clear();
    DestroyWindow();
}

DialogWindow* CDialog::Window() const {
    return static_cast<DialogWindow*>(m_window);
}

BOOL CDialog::CreateWindow(bool modal) {
    const DialogTemplate* dialogTemplate = FindDialogTemplate(m_templateId);
    if (dialogTemplate == nullptr || m_window != nullptr) return FALSE;
    // A dialog without a parent is owned by the main window, which it blocks while it runs.
    CWnd* owner = m_pParentWnd != nullptr ? m_pParentWnd : AfxGetMainWnd();
    QWidget* ownerWidget = owner != nullptr && owner != this ? owner->Widget() : nullptr;
    auto* window = new DialogWindow(*this, *dialogTemplate, ownerWidget);
    m_window = window;
    AppendStandardItems(m_systemMenu);
    if (modal) window->MakeModal();
    if (OnInitDialog()) window->FocusFirstTabStop();
    window->TakeFirstSize();
    if ((dialogTemplate->style & WS_VISIBLE) != 0 || modal) {
        window->show();
        window->activateWindow();
    }
    return TRUE;
}

BOOL CDialog::Create() {
    return CreateWindow(false);
}

INT_PTR CDialog::DoModal() {
    if (!CreateWindow(true)) return -1;
    const INT_PTR result = Window()->RunModal();
    DestroyWindow();
    return result;
}

void CDialog::EndDialog(int result) {
    if (m_window != nullptr) Window()->done(result);
}

void CDialog::DestroyWindow() {
    for (CWnd* control : m_boundControls) control->m_window = nullptr;
    m_boundControls.clear();
    m_systemMenu = CMenu();
    delete m_window;
    m_window = nullptr;
}

CMenu* CDialog::GetSystemMenu(BOOL /*revert*/) {
    return m_window != nullptr ? &m_systemMenu : nullptr;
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
