// Where an owned window opens beside its owner: the rule against hand-computed places on a
// 1920 x 1200 and a 1366 x 768 screen, each less a panel; and a real owned window on whichever
// back end and screen the build has, opened beside its owner and brought forward where it is.

#include <gtest/gtest.h>

#include "ListTestDialog.h"
#include "TestDialog.h"
#include "platform/ui/BackEnd.h"
#include "platform/ui/Placement.h"
#include "support/BackEndInput.h"

namespace {

// The screens' work areas, a panel of 40 pixels along the bottom.
constexpr ControlPlace kWide{0, 0, 1920, 1160};
constexpr ControlPlace kLaptop{0, 0, 1366, 728};
// The traffic window's size at its first showing.
constexpr ControlPlace kWindow{0, 0, 790, 430};

struct PlaceCase {
    const char* name;
    ControlPlace workArea;
    ControlPlace owner;
    ControlPlace window;
    ControlPlace placed;
};

class Placement : public testing::TestWithParam<PlaceCase> {};

TEST_P(Placement, BesideTheOwnerWithinTheWorkArea) {
    const PlaceCase& row = GetParam();
    const ControlPlace placed = PlaceBeside(row.owner, row.window, row.workArea);
    EXPECT_EQ(placed.x, row.placed.x);
    EXPECT_EQ(placed.y, row.placed.y);
    EXPECT_EQ(placed.width, row.placed.width);
    EXPECT_EQ(placed.height, row.placed.height);
}

INSTANTIATE_TEST_SUITE_P(
    Table, Placement,
    testing::Values(
        PlaceCase{"RightOfTheOwnerOnAWideScreen",
                  kWide,
                  {100, 80, 600, 700},
                  kWindow,
                  {700, 80, 790, 430}},
        PlaceCase{
            "LeftWhereTheRightIsFull", kWide, {1200, 50, 600, 700}, kWindow, {410, 50, 790, 430}},
        PlaceCase{"RightOnALaptopScreen", kLaptop, {0, 0, 560, 700}, kWindow, {560, 0, 790, 430}},
        // Room on neither side: over the owner's right part, which covers less of it.
        PlaceCase{"CoveringLeastOnALaptopScreen",
                  kLaptop,
                  {300, 0, 600, 700},
                  kWindow,
                  {576, 0, 790, 430}},
        PlaceCase{"CoveringLeastOnTheLeft", kLaptop, {500, 0, 600, 700}, kWindow, {0, 0, 790, 430}},
        // A master window centred on a wide screen: most of the window fits to its right.
        PlaceCase{"NarrowedToTheRoomBesideACentredOwner",
                  kWide,
                  {607, 250, 704, 700},
                  kWindow,
                  {1311, 250, 609, 430}},
        PlaceCase{
            "NarrowedToTheRoomOnTheLeft", kLaptop, {700, 0, 600, 700}, kWindow, {0, 0, 700, 430}},
        PlaceCase{"TopMovedUpIntoTheWorkArea",
                  kWide,
                  {100, 900, 600, 250},
                  kWindow,
                  {700, 730, 790, 430}},
        PlaceCase{"TopMovedDownBelowAPanelAtTheTop",
                  {0, 32, 1920, 1168},
                  {100, 0, 600, 700},
                  kWindow,
                  {700, 32, 790, 430}},
        PlaceCase{
            "CutToTheWorkArea", kLaptop, {0, 0, 600, 700}, {0, 0, 1500, 900}, {0, 0, 1366, 728}}),
    [](const auto& info) { return info.param.name; });

// The owner and the window it owns, on the screen the build has.
class OwnedWindow : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(owner_.Create());
        ASSERT_TRUE(back_end_input::WaitUntilActive(owner_.Handle()));
        ASSERT_TRUE(owned_.Create());
        EXPECT_FALSE(owned_.IsWindowVisible());
        area_ = backend::WorkAreaOf(owner_.Handle());
    }

    static CRect FrameOf(const CWnd& window) {
        CRect frame;
        window.GetWindowRect(&frame);
        return frame;
    }

    void MoveOwnerTo(int x, int y) {
        const CRect frame = FrameOf(owner_);
        owner_.MoveWindow(x, y, frame.Width(), frame.Height());
        ASSERT_TRUE(back_end_input::RunEventsUntil([&] { return FrameOf(owner_).left == x; }));
    }

    bool OwnedAt(int x, int y) const {
        const CRect frame = FrameOf(owned_);
        return owned_.IsWindowVisible() && frame.left == x && frame.top == y;
    }

    CTestDialog owner_;
    COwnedTestDialog owned_{&owner_};
    ControlPlace area_;
};

TEST_F(OwnedWindow, OpensToTheRightOfItsOwnerWhereThereIsRoom) {
    MoveOwnerTo(area_.x + 10, area_.y + 20);
    owned_.ShowBesideOwner();
    const CRect owner = FrameOf(owner_);
    ASSERT_TRUE(back_end_input::RunEventsUntil([&] { return OwnedAt(owner.right, owner.top); }))
        << FrameOf(owned_).left << "," << FrameOf(owned_).top;
    const CRect owned = FrameOf(owned_);
    EXPECT_LE(owned.right, area_.x + area_.width);
    EXPECT_LE(owned.bottom, area_.y + area_.height);
}

TEST_F(OwnedWindow, OpensToTheLeftWhereTheRightIsFull) {
    const int width = FrameOf(owner_).Width();
    MoveOwnerTo(area_.x + area_.width - width - 10, area_.y + 20);
    owned_.ShowBesideOwner();
    const CRect owner = FrameOf(owner_);
    const int ownedWidth = FrameOf(owned_).Width();
    ASSERT_TRUE(back_end_input::RunEventsUntil([&] {
        return OwnedAt(owner.left - ownedWidth, owner.top);
    })) << FrameOf(owned_).left
        << "," << FrameOf(owned_).top;
}

TEST_F(OwnedWindow, ASecondOpeningBringsItForwardWhereItIs) {
    MoveOwnerTo(area_.x + 10, area_.y + 20);
    owned_.ShowBesideOwner();
    ASSERT_TRUE(back_end_input::RunEventsUntil([&] { return owned_.IsWindowVisible(); }));
    const CRect first = FrameOf(owned_);
    // The user moves it over the owner and goes back to the owner.
    owned_.MoveWindow(area_.x + 30, area_.y + 40, first.Width(), first.Height());
    ASSERT_TRUE(
        back_end_input::RunEventsUntil([&] { return OwnedAt(area_.x + 30, area_.y + 40); }));
    owner_.ShowWindow(SW_SHOW);
    owned_.ShowBesideOwner();
    ASSERT_TRUE(back_end_input::WaitUntilActive(owned_.Handle()));
    EXPECT_TRUE(OwnedAt(area_.x + 30, area_.y + 40));
}

}  // namespace
