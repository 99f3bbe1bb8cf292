// A window smaller than its first size: scroll bars reach every control at its template place;
// at the first size or larger there are none and nothing has moved.

#include <gtest/gtest.h>

#include <QScrollBar>
#include <QTest>

#include "TemplateWindow.h"
#include "res/resource.h"
#include "support/ResizingCheck.h"

namespace {

// Takes the window's first size and its controls' places as the baseline that the tests compare
// with after resizing and scrolling. The order in SetUp matters: the window is shown, then given
// its first size, and measured last.
class ScrollingWindow : public testing::TestWithParam<ResourceSet> {
protected:
    // Qt delivers a change of size to a shown window only.
    void SetUp() override {
        window_.show();
        window_.TakeFirstSize();
        first_ = window_.size();
        templatePlaces_ = ControlPlaces(window_);
    }

    void TearDown() override { window_.hide(); }

    // Content moves against the scroll offset: with an offset of (0, 120), a control at y 200 is
    // expected at y 80.
    std::vector<QRect> PlacesScrolledBy(QPoint offset) const {
        std::vector<QRect> places;
        for (const QRect& place : templatePlaces_) places.push_back(place.translated(-offset));
        return places;
    }

    QScrollBar& Horizontal() { return *window_.HorizontalScrollBar(); }
    QScrollBar& Vertical() { return *window_.VerticalScrollBar(); }

    NoHost host_;
    DialogWindow window_{host_, TemplateOf(GetParam().resources(), IDD_MASTER_DIALOG), nullptr};
    QSize first_;
    std::vector<QRect> templatePlaces_;
};

TEST_P(ScrollingWindow, HasNoScrollBarsAtItsFirstSizeOrLarger) {
    for (const QSize size : {first_, first_ + QSize(50, 0), first_ + QSize(0, 50)}) {
        window_.resize(size);
        EXPECT_TRUE(Horizontal().isHidden());
        EXPECT_TRUE(Vertical().isHidden());
    }
    window_.resize(first_);
    EXPECT_EQ(ControlPlaces(window_), templatePlaces_);
}

TEST_P(ScrollingWindow, ReachesEveryControlAtItsTemplatePlaceWhenShorter) {
    // Shorter only, and wide enough for the vertical bar: no horizontal one.
    const int barWidth = Vertical().sizeHint().width();
    // The vertical bar takes its width from the view. Without the extra width the view would be
    // narrower than the template, and a horizontal bar would appear as well.
    window_.resize(first_.width() + barWidth, first_.height() / 2);
    ASSERT_FALSE(Vertical().isHidden());
    EXPECT_TRUE(Horizontal().isHidden());
    EXPECT_EQ(ControlPlaces(window_), templatePlaces_);
    // Checked unscrolled above; now at the far end.
    Vertical().setValue(Vertical().maximum());
    // With no horizontal bar the view is as high as the window: a first height of 400 cut to 200
    // leaves 200 to scroll.
    EXPECT_EQ(Vertical().maximum(), first_.height() - window_.height());
    EXPECT_EQ(ControlPlaces(window_), PlacesScrolledBy({0, Vertical().maximum()}));
}

TEST_P(ScrollingWindow, ScrollsBothWaysWhenSmallerInBoth) {
    window_.resize(first_ / 2);
    ASSERT_FALSE(Vertical().isHidden());
    ASSERT_FALSE(Horizontal().isHidden());
    Horizontal().setValue(Horizontal().maximum());
    Vertical().setValue(Vertical().maximum());
    // The bars take their edges; the rest shows the template's far corner.
    EXPECT_EQ(Horizontal().maximum(), first_.width() - Horizontal().width());
    // A bar is as long as the view it scrolls, so its length stands for the visible part: 400 high
    // with a vertical bar of 185 gives a maximum of 215.
    EXPECT_EQ(Vertical().maximum(), first_.height() - Vertical().height());
    EXPECT_EQ(ControlPlaces(window_),
              PlacesScrolledBy({Horizontal().maximum(), Vertical().maximum()}));
    // Both bars stand at their maximum here, so growing back must also undo the scrolling.
    window_.resize(first_);
    EXPECT_TRUE(Horizontal().isHidden());
    EXPECT_TRUE(Vertical().isHidden());
    EXPECT_EQ(ControlPlaces(window_), templatePlaces_);
}

TEST_P(ScrollingWindow, TheKeyboardFocusScrollsIntoView) {
    window_.resize(first_.width() + Vertical().sizeHint().width(), first_.height() / 3);
    // The part of the window left of the vertical bar; it reaches the bottom because the width
    // leaves no need for a horizontal bar.
    const QRect room(0, 0, Vertical().x(), window_.height());
    // Twice round the tab stops, so that the wrap from the last to the first, which scrolls back
    // up, is covered too.
    for (std::size_t i = 0; i < window_.TabStops().size() * 2; ++i) {
        // Keys go to the focused control, or to the window while no control has the focus.
        QTest::keyClick(window_.focusWidget() != nullptr ? window_.focusWidget() : &window_,
                        Qt::Key_Tab);
        const QWidget* focus = window_.focusWidget();
        ASSERT_NE(focus, nullptr);
        EXPECT_TRUE(room.contains(focus->geometry())) << "tab " << i;
    }
}

INSTANTIATE_TEST_SUITE_P(Table, ScrollingWindow, testing::ValuesIn(kResourceSets),
                         [](const auto& info) { return info.param.name; });

}  // namespace
