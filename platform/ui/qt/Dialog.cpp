/*
 * Runs a dialog object's window from creation to destruction. CreateWindow builds it from the
 * template and lets OnInitDialog fill it; BindControl ties control objects to its widgets and
 * records them, so that DestroyWindow can clear their pointers before the widgets go. A dialog
 * holds one window at a time and can be created again once that one is destroyed.
 */
#include "Dialog.h"

#include <QWidget>

#include "DialogWindow.h"
#include "WinApp.h"

namespace {

// One entry of the window menu; a separator has no command and no texts.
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
    // A control that is already bound is skipped, so repeated data exchanges record it only once.
    if (control.m_window != nullptr || m_pDlgWnd->Window() == nullptr) return;
    control.m_window = m_pDlgWnd->Window()->Control(id);
    m_pDlgWnd->m_boundControls.push_back(&control);
}

CDialog::CDialog(UINT templateId, CWnd* parent) : m_templateId(templateId), m_pParentWnd(parent) {}

CDialog::~CDialog() {
    // The deriving classes, and the controls they bound, are gone by now: the window is let go
    // of without reaching back into them.
    if (m_window == nullptr) return;
    Window()->ReleaseHost();
    // Emptying the list first keeps DestroyWindow from writing to control objects that no longer
    // exist.
    m_boundControls.clear();
    DestroyWindow();
}

DialogWindow* CDialog::Window() const {
    // The cast holds because CreateWindow stores a DialogWindow in m_window.
    return static_cast<DialogWindow*>(m_window);
}

BOOL CDialog::CreateWindow(bool modal) {
    const DialogTemplate* dialogTemplate = FindDialogTemplate(m_templateId);
    if (dialogTemplate == nullptr || m_window != nullptr) return FALSE;
    auto* window = new DialogWindow(*this, *dialogTemplate, OwnerWindow());
    // Set before OnInitDialog runs, which may already look up controls or the system menu; items
    // it appends there follow the standard ones.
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
    // The result is fetched before the window is destroyed. Afterwards the bound controls have no
    // window, so their texts must be read before the dialog ends.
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
    // Starts the menu afresh, or the next CreateWindow would append the standard items a second
    // time.
    m_systemMenu = CMenu();
    delete m_window;
    m_window = nullptr;
}

CMenu* CDialog::GetSystemMenu(BOOL /*revert*/) {
    return m_window != nullptr ? &m_systemMenu : nullptr;
}
