#include "TestResources.h"

#include "ListTestDialog.h"
#include "TestDialog.h"

namespace {

// An application window of its own that can be resized, in the programs' dialog font.
constexpr DialogTemplate TestTemplate(UINT id, const WCHAR* caption, DialogRect rect, DWORD extra,
                                      std::span<const DialogControl> controls) {
    return {id,
            caption,
            rect,
            WS_POPUP | WS_VISIBLE | WS_CAPTION | WS_SYSMENU | WS_THICKFRAME | DS_SETFONT | extra,
            WS_EX_APPWINDOW,
            {u"MS UI Gothic", 9},
            controls};
}

constexpr DialogControl kControls[] = {
    rc::PushButton(u"&First", IDC_TEST_FIRST, {7, 7, 50, 14}),
    {ControlKind::LText, IDC_TEST_LABEL, u"Label", {7, 26, 50, 8}, rc::kLTextStyle},
    rc::EditText(IDC_TEST_FIELD, {60, 24, 60, 14}),
    {ControlKind::GroupBox, IDC_TEST_FRAME, u"Frame", {3, 42, 150, 40}, rc::kGroupBoxStyle},
    rc::ComboBox(IDC_TEST_COMBO, {10, 54, 60, 30}),
    rc::PushButton(u"Last", IDC_TEST_LAST, {80, 54, 50, 14}),
};
static_assert(rc::ControlIdsDistinct(kControls));

constexpr DialogTemplate kTestDialog =
    TestTemplate(IDD_TEST_DIALOG, kTestDialogCaption, {0, 0, 160, 90}, WS_MINIMIZEBOX, kControls);

constexpr DialogControl kListControls[] = {
    {ControlKind::LText, -1, u"Rows:", {7, 7, 100, 8}, rc::kLTextStyle},
    rc::ListView(IDC_TEST_LIST, {7, 18, 186, 90}),
    rc::PushButton(u"After", IDC_TEST_AFTER_LIST, {7, 112, 50, 14}),
};
static_assert(rc::ControlIdsDistinct(kListControls));

constexpr DialogTemplate kListTestDialog =
    TestTemplate(IDD_TEST_LIST_DIALOG, kListTestDialogCaption, {0, 0, 200, 132}, 0, kListControls);

constexpr const DialogTemplate* kDialogs[] = {&kTestDialog, &kListTestDialog};

}  // namespace

const ResourceModule& LayerTestResources() {
    static constexpr ResourceModule resources{kLangEnglish, kDialogs, {}, {}};
    return resources;
}
