/*
 * Builds the layer test's resource module entirely at compile time. Each control array goes
 * through one helper, which adds the shared window style and font and yields a template; the
 * templates' addresses fill a table that the module hands out by reference. Templates view their
 * controls through a span and the table holds bare pointers, so the arrays and templates must keep
 * static storage.
 */
#include "TestResources.h"

#include "ListTestDialog.h"
#include "TestDialog.h"

namespace {

// A window that can be resized, in the programs' dialog font.
constexpr DialogTemplate TestTemplate(UINT id, const WCHAR* caption, DialogRect rect, DWORD extra,
                                      std::span<const DialogControl> controls,
                                      DWORD exStyle = WS_EX_APPWINDOW) {
    const DWORD style = WS_POPUP | WS_CAPTION | WS_SYSMENU | WS_THICKFRAME | DS_SETFONT | extra;
    return {id, caption, rect, style, exStyle, {u"MS UI Gothic", 9}, controls};
}

// The frame covers y 42 to 82, and the combo box at 54 with height 30 ends at 84: that height
// includes the list it drops down.
constexpr DialogControl kControls[] = {
    rc::PushButton(u"&First", IDC_TEST_FIRST, {7, 7, 50, 14}),
    {ControlKind::LText, IDC_TEST_LABEL, u"Label", {7, 26, 50, 8}, rc::kLTextStyle},
    rc::EditText(IDC_TEST_FIELD, {60, 24, 60, 14}),
    {ControlKind::GroupBox, IDC_TEST_FRAME, u"Frame", {3, 42, 150, 40}, rc::kGroupBoxStyle},
    rc::ComboBox(IDC_TEST_COMBO, {10, 54, 60, 30}),
    rc::PushButton(u"Last", IDC_TEST_LAST, {80, 54, 50, 14}),
};
static_assert(rc::ControlIdsDistinct(kControls));

constexpr DialogTemplate kTestDialog = TestTemplate(
    IDD_TEST_DIALOG, kTestDialogCaption, {0, 0, 160, 90}, WS_VISIBLE | WS_MINIMIZEBOX, kControls);

constexpr DialogControl kListControls[] = {
    {ControlKind::LText, -1, u"Rows:", {7, 7, 100, 8}, rc::kLTextStyle},
    rc::ListView(IDC_TEST_LIST, {7, 18, 186, 90}),
    rc::PushButton(u"After", IDC_TEST_AFTER_LIST, {7, 112, 50, 14}),
    rc::DropDownList(IDC_TEST_CHOICE, {64, 112, 60, 60}),
};
static_assert(rc::ControlIdsDistinct(kListControls));

constexpr DialogTemplate kListTestDialog = TestTemplate(
    IDD_TEST_LIST_DIALOG, kListTestDialogCaption, {0, 0, 200, 132}, WS_VISIBLE, kListControls);

// Shown only when asked, as the windows beside the master window are.
constexpr DialogControl kOwnedControls[] = {
    rc::PushButton(u"Owned", IDC_TEST_OWNED_BUTTON, {7, 7, 50, 14}),
};
// Without WS_VISIBLE in the extra style the window starts hidden. The last 0 replaces the default
// WS_EX_APPWINDOW, which would force a taskbar button.
constexpr DialogTemplate kOwnedTestDialog = TestTemplate(
    IDD_TEST_OWNED_DIALOG, kOwnedTestDialogCaption, {0, 0, 240, 120}, 0, kOwnedControls, 0);

constexpr const DialogTemplate* kDialogs[] = {&kTestDialog, &kListTestDialog, &kOwnedTestDialog};

}  // namespace

const ResourceModule& LayerTestResources() {
    static constexpr ResourceModule resources{kLangEnglish, kDialogs, {}, {}};
    return resources;
}
