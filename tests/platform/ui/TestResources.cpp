/*
 * Builds the test dialog's template from constant data and hands it out as a resource module with
 * a single dialog.
 */
#include "TestResources.h"

#include "TestDialog.h"

namespace {

// The order counts: Tab follows it through First, the field, the drop-down box and Last.
constexpr DialogControl kControls[] = {
    rc::PushButton(u"&First", IDC_TEST_FIRST, {7, 7, 50, 14}),
    {ControlKind::LText, IDC_TEST_LABEL, u"Label", {7, 26, 50, 8}, rc::kLTextStyle},
    rc::EditText(IDC_TEST_FIELD, {60, 24, 60, 14}),
    {ControlKind::GroupBox, IDC_TEST_FRAME, u"Frame", {3, 42, 150, 40}, rc::kGroupBoxStyle},
    rc::ComboBox(IDC_TEST_COMBO, {10, 54, 60, 30}),
    rc::PushButton(u"Last", IDC_TEST_LAST, {80, 54, 50, 14}),
};
// A repeated control ID stops the build, before a lookup by ID could become ambiguous.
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

const ResourceModule& LayerTestResources() {
    static constexpr ResourceModule resources{kLangEnglish, kDialogs, {}, {}};
    return resources;
}
