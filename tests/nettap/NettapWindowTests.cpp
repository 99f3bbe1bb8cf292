// Nettap's window as it opens, and the creation of a TCP context from its two link fields.

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include "NettapWindowFixture.h"
#include "platform/ui/linux/DialogWindow.h"
#include "res/resource.h"
#include "support/ResizingCheck.h"

namespace {

TEST_F(NettapWindowTest, OpensWithItsTemplateDefaultsAndZeroState) {
    EXPECT_EQ(WindowOf(dialog_)->windowTitle(), "Modbus/TCP Master Sample Program");
    // findChildren searches nested widgets too, so a button inside a group would be counted as
    // well.
    EXPECT_EQ(WindowOf(dialog_)->findChildren<QPushButton*>().size(), 12);
    EXPECT_EQ(driver_.Text(IDC_NETADDR), "192.168.1.102");
    EXPECT_EQ(driver_.Text(IDC_EDIT_PORT), "502");
    EXPECT_EQ(ReturnCode(), "");
    EXPECT_EQ(driver_.Text(IDC_BTN_NEW), "modbus_new_tcp");
    EXPECT_EQ(driver_.FocusedControlId(), IDC_BTN_NEW);

    // The members are read through the inspector because most of this state is not visible in the
    // window.
    EXPECT_EQ(Context(), nullptr);
    EXPECT_EQ(MasterDlgInspector::Errno(dialog_), 0);
    EXPECT_EQ(MasterDlgInspector::Ret(dialog_), 0);
    EXPECT_EQ(MasterDlgInspector::Addr(dialog_), 0);
    EXPECT_EQ(MasterDlgInspector::Nb(dialog_), 0);
    EXPECT_EQ(MasterDlgInspector::Converted(dialog_), 0u);
    EXPECT_EQ(Status(), u"");
    EXPECT_EQ(MasterDlgInspector::ErrText(dialog_), u"");
    EXPECT_EQ(MasterDlgInspector::FieldText(dialog_), u"");
    EXPECT_TRUE(MasterDlgInspector::BuffersAreZero(dialog_));
}

TEST_F(NettapWindowTest, PlacesControlsInDialogUnitsOfItsFont) {
    // Ume UI Gothic at 12 pixels: base units 7 x 12, so x = du * 7 / 4 and y = du * 12 / 8,
    // rounded.
    EXPECT_EQ(WindowOf(dialog_)->size(), QSize(705, 785));
    // Halves round up: 298 units across give 521.5, 15 down give 22.5 and a width of 86 gives
    // 150.5, hence 522, 23 and 151. The height of 20 units is exactly 30.
    EXPECT_EQ(driver_.Control(IDC_BTN_NEW)->geometry(), QRect(522, 23, 151, 30));
    EXPECT_EQ(driver_.Control(IDC_EDIT_RETURN)->geometry(), QRect(137, 710, 369, 21));
}

TEST_F(NettapWindowTest, OnlyConnectGrowsWithTheWindow) {
    CheckResizing(*WindowOf(dialog_), {IDC_BTN_CONNECT});
}

// Earlier controls lie above later ones: the enlarged modbus_connect covers modbus_read_bits.
TEST_F(NettapWindowTest, TheEnlargedConnectButtonTakesTheClicksOfTheButtonsItCovers) {
    DialogWindow* window = WindowOf(dialog_);
    // Taken before the window grows. The read button keeps its place when the window is resized,
    // so this point still lies on it when the connect button has spread over it.
    const QPoint readBits = driver_.Control(IDC_BTN_READ_BITS)->geometry().center();
    window->resize(window->size() + QSize(100, 100));
    // childAt returns the topmost child at a point, the one a real click would reach.
    QWidget* top = window->childAt(readBits);
    ASSERT_EQ(top, driver_.Control(IDC_BTN_CONNECT));
    // mouseClick expects a position relative to the widget clicked, so the window's point is
    // converted first.
    QTest::mouseClick(top, Qt::LeftButton, {}, top->mapFrom(window, readBits));
    EXPECT_EQ(ReturnCode(), "ret = -1 : Invalid argument\n");  // connect, with no context
}

TEST_F(NettapWindowTest, CreatingWithTheDefaultsSucceedsWithoutConnecting) {
    driver_.Click(IDC_BTN_NEW);
    EXPECT_NE(Context(), nullptr);
    EXPECT_EQ(ReturnCode(), "errno = 0 : No error\n");
    EXPECT_EQ(MasterDlgInspector::Ret(dialog_), 0);
}

// A link address that the library refuses, with a name for the test.
struct FailedCreation {
    const char* name;
    QString address;
};

class NettapFailedCreation : public NettapWindowTest,
                             public testing::WithParamInterface<FailedCreation> {};

// Error number 22 is EINVAL on Linux. The failure has to show in three places: no context, the
// text in the return field and the stored number.
TEST_P(NettapFailedCreation, ShowsTheLibrarysErrorNumberAndText) {
    CreateContext(GetParam().address, "502");
    EXPECT_EQ(Context(), nullptr);
    EXPECT_EQ(ReturnCode(), "errno = 22 : Invalid argument\n");
    EXPECT_EQ(MasterDlgInspector::Errno(dialog_), 22);
}

INSTANTIATE_TEST_SUITE_P(
    Table, NettapFailedCreation,
    testing::Values(FailedCreation{"EmptyAddress", ""},
                    // A character above U+00FF empties the address that is checked.
                    FailedCreation{"CharacterAboveFF", QString::fromUtf16(u"127.0.0.\u0101")},
                    // All 99 characters are read; an address takes at most 15 of them.
                    FailedCreation{"NinetyNineCharacters", QString(99, '1')}),
    [](const auto& info) { return info.param.name; });

TEST_F(NettapWindowTest, ASecondCreationReplacesTheFirstWithoutFreeingIt) {
    CreateContext("127.0.0.1", "1502");
    modbus_t* first = Context();
    CreateContext("127.0.0.1", "1503");
    ASSERT_NE(Context(), nullptr);
    // Two live contexts cannot share an address. Had the first been freed, the allocator could
    // have handed the same block out again.
    EXPECT_NE(Context(), first);
    // Still a live context: a freed one would be a use after free under the sanitizers.
    EXPECT_EQ(modbus_get_slave(first), MODBUS_TCP_SLAVE);
}

// The result of the second creation overwrites the pointer even when it is null, so the earlier
// context is not kept as a fallback.
TEST_F(NettapWindowTest, AFailedCreationAfterASuccessLeavesNoContext) {
    CreateContext("127.0.0.1", "1502");
    CreateContext("", "1502");
    EXPECT_EQ(Context(), nullptr);
}

// FieldText holds the field read last. The nines show that this is the port, read after the
// address, and that 99 of its 150 characters were taken.
TEST_F(NettapWindowTest, AFieldReadsAtMostNinetyNineCharacters) {
    CreateContext("127.0.0.1", QString(150, '9'));
    EXPECT_EQ(MasterDlgInspector::FieldText(dialog_), std::u16string(99, u'9'));
}

// The return field shows 0 for a success, but the stored number and text are changed by failures
// alone: both still describe the empty address of the first creation.
TEST_F(NettapWindowTest, ASuccessAfterAFailureShowsNoErrorAndKeepsTheOldNumber) {
    CreateContext("", "502");
    CreateContext("127.0.0.1", "502");
    EXPECT_EQ(ReturnCode(), "errno = 0 : No error\n");
    EXPECT_EQ(MasterDlgInspector::Errno(dialog_), 22);
    EXPECT_EQ(MasterDlgInspector::ErrText(dialog_), u"Invalid argument");
}

}  // namespace
