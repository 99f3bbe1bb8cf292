#include "TestDialog.h"

#include "platform/ui/Resources.h"

namespace {

constexpr DialogControl kControls[] = {
    rc::PushButton(u"&First", IDC_TEST_FIRST, {7, 7, 50, 14}),
    {ControlKind::LText, IDC_TEST_LABEL, u"Label", {7, 26, 50, 8}, rc::kLTextStyle},
    rc::EditText(IDC_TEST_FIELD, {60, 24, 60, 14}),
    {ControlKind::GroupBox, IDC_TEST_FRAME, u"Frame", {3, 42, 150, 40}, rc::kGroupBoxStyle},
    rc::ComboBox(IDC_TEST_COMBO, {10, 54, 60, 30}),
    rc::PushButton(u"Last", IDC_TEST_LAST, {80, 54, 50, 14}),
};
static_assert(rc::ControlIdsDistinct(kControls));

constexpr DialogTemplate kTestDialog{
    IDD_TEST_DIALOG,
    kTestDialogCaption,
    {0, 0, 160, 90},
    WS_POPUP | WS_VISIBLE | WS_CAPTION | WS_SYSMENU | WS_THICKFRAME | WS_MINIMIZEBOX | DS_SETFONT,
    WS_EX_APPWINDOW,
    {u"MS UI Gothic", 9},
    kControls};

constexpr const DialogTemplate* kDialogs[] = {&kTestDialog};

}  // namespace

const ResourceModule& ProgramResources() {
    static constexpr ResourceModule resources{kLangEnglish, kDialogs, {}, {}};
    return resources;
}

void CTestDialog::DoDataExchange(CDataExchange* pDX) {
    DDX_Control(pDX, IDC_TEST_FIRST, m_first);
    DDX_Control(pDX, IDC_TEST_LABEL, m_label);
    DDX_Control(pDX, IDC_TEST_FIELD, m_field);
    DDX_Control(pDX, IDC_TEST_FRAME, m_frame);
    DDX_Control(pDX, IDC_TEST_COMBO, m_combo);
    DDX_Control(pDX, IDC_TEST_LAST, m_last);
}

const MessageMap* CTestDialog::GetMessageMap() const {
    static const MessageMapEntry entries[] = {
        message_map::Clicked(IDC_TEST_FIRST, &CTestDialog::OnFirst),
        message_map::SysCommand(&CTestDialog::OnSysCommand),
    };
    static const MessageMap map{CDialog::GetMessageMap(), entries};
    return &map;
}

void CTestDialog::OnSysCommand(UINT nID, LPARAM) {
    m_systemCommands.push_back(nID);
    Default();
}
