// Controls whose size the platform decides rather than the template: an icon control takes its
// icon's size, a closed drop-down box one line of the dialog font, and neither is cut or crosses
// a frame's line.

#include <gtest/gtest.h>

#include <QComboBox>
#include <QLabel>

#include "TemplateWindow.h"
#include "platform/ui/Icons.h"
#include "platform/ui/linux/GroupBoxFrame.h"
#include "res/resource.h"

namespace {

class EverySet : public testing::TestWithParam<ResourceSet> {};

TEST_P(EverySet, TheAboutIconIsWhole) {
    NoHost host;
    DialogWindow window(host, TemplateOf(GetParam().resources(), IDD_ABOUTBOX), nullptr);
    const auto* icon = qobject_cast<QLabel*>(window.ControlAt(0));
    ASSERT_NE(icon, nullptr);
    const QSize iconSize(GetSystemMetrics(SM_CXICON), GetSystemMetrics(SM_CYICON));
    EXPECT_EQ(icon->size(), iconSize);
    EXPECT_EQ(icon->pixmap().deviceIndependentSize().toSize(), iconSize);
}

// The rows on which a frame draws its lines, in the dialog's coordinates.
std::pair<int, int> LinesOf(const GroupBoxFrame& frame) {
    return {frame.y() + frame.FrameTop(), frame.geometry().bottom() - 1};
}

TEST_P(EverySet, ClosedDropDownBoxesShowALineAndStayInsideTheirFrame) {
    NoHost host;
    DialogWindow window(host, TemplateOf(GetParam().resources(), IDD_MASTER_DIALOG), nullptr);
    std::vector<const GroupBoxFrame*> frames;
    std::vector<const QComboBox*> boxes;
    for (std::size_t i = 0; i < window.ControlCount(); ++i) {
        if (auto* frame = qobject_cast<GroupBoxFrame*>(window.ControlAt(i)))
            frames.push_back(frame);
        if (auto* box = qobject_cast<QComboBox*>(window.ControlAt(i))) boxes.push_back(box);
    }
    for (const QComboBox* box : boxes) {
        const QRect place = box->geometry();
        SCOPED_TRACE(box->accessibleName().toStdString());
        EXPECT_GE(place.height(), box->fontMetrics().height() + 4);
        int framesAround = 0;
        for (const GroupBoxFrame* frame : frames) {
            const auto [top, bottom] = LinesOf(*frame);
            const bool acrossIt =
                place.left() < frame->geometry().right() && place.right() > frame->x();
            if (!acrossIt) continue;
            EXPECT_FALSE(place.top() <= top && top <= place.bottom()) << "top line at " << top;
            EXPECT_FALSE(place.top() <= bottom && bottom <= place.bottom())
                << "bottom line at " << bottom;
            if (top < place.top() && place.bottom() < bottom) ++framesAround;
        }
        EXPECT_EQ(framesAround, 1);
    }
}

INSTANTIATE_TEST_SUITE_P(Table, EverySet, testing::ValuesIn(kResourceSets),
                         [](const auto& info) { return info.param.name; });

}  // namespace
