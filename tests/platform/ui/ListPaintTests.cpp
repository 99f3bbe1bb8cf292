// The Qt back end's list paints again only the rows that a change moved or changed: what shows
// after rows are added, the oldest dropped, rows replaced by more, fewer or changed ones, and all
// taken away, is what the list and its scroll bars paint when they paint everything anew. A cell
// paints as Qt's own delegate paints it, whether its column shows all its text or cuts it.

#include <QAbstractItemView>
#include <QImage>
#include <QScreen>
#include <QScrollBar>
#include <QStyledItemDelegate>
#include <QTest>

#include "ListTestFixture.h"
#include "QtBridge.h"

namespace {

using back_end_input::Key;

// "r<n>", "r<n> call", "r<n> ok" for each n from first on, the digits going round.
std::vector<ListRow> Rows(int first, int count) {
    std::vector<ListRow> rows;
    for (int row = first; row < first + count; ++row) {
        const std::u16string name{u'r', static_cast<char16_t>(u'0' + row % 10)};
        rows.push_back({name, name + u" call", name + u" ok"});
    }
    return rows;
}

class ListPaint : public ListTest {
protected:
    void SetUp() override {
        ListTest::SetUp();
        list().SetRowLimit(30);
    }

    QWidget& Viewport() { return *View().viewport(); }

    QAbstractItemView& View() {
        return *qobject_cast<QAbstractItemView*>(ToWidget(list().Handle()));
    }

    // The list, its rows and scroll bars, as the screen shows it, once every paint asked for has
    // been made.
    QImage Shown() {
        QWidget& view = View();
        EXPECT_TRUE(QTest::qWaitFor([&] { return !Viewport().paintingActive(); }));
        QCoreApplication::processEvents();
        const QPoint at = view.mapToGlobal(QPoint()) - view.screen()->geometry().topLeft();
        return view.screen()
            ->grabWindow(0)
            .toImage()
            .copy(QRect(at, view.size()))
            .convertToFormat(QImage::Format_RGB32);
    }

    // Whether what shows is what a paint of the whole viewport and both scroll bars shows.
    bool ShowsAsPaintedAnew() {
        const QImage shown = Shown();
        Viewport().update();
        View().verticalScrollBar()->update();
        View().horizontalScrollBar()->update();
        return shown == Shown();
    }
};

TEST_F(ListPaint, WhatShowsAfterEachChangeIsWhatAWholePaintShows) {
    // Past the view's height and past the limit, where the oldest rows go.
    for (int row = 0; row < 40; ++row) {
        list().AppendRows(Rows(row, 1));
        ASSERT_TRUE(ShowsAsPaintedAnew()) << "after row " << row;
    }
    back_end_input::Press(list().Handle(), Key::Up);
    list().AppendRows(Rows(40, 2));
    EXPECT_TRUE(ShowsAsPaintedAnew()) << "rows added with the user reading an older one";
    std::vector<ListRow> oneCellChanged = Rows(0, 9);
    oneCellChanged[2][1] = u"r2 failed";
    const struct {
        const char* name;
        std::vector<ListRow> rows;
    } replacements[] = {{"fewer", Rows(0, 5)},
                        {"fewer still", Rows(0, 3)},
                        {"more", Rows(0, 9)},
                        {"one cell changed", oneCellChanged},
                        {"none", {}}};
    for (const auto& [name, rows] : replacements) {
        list().SetRows(rows);
        EXPECT_TRUE(ShowsAsPaintedAnew()) << name;
    }
}

TEST_F(ListPaint, ACellPaintsAsQtsOwnDelegatePaintsIt) {
    std::u16string frame;  // a response of some 260 bytes
    for (int byte = 0; byte < 260; ++byte) frame += byte % 2 == 0 ? u"0A " : u"F7 ";
    const std::u16string words = u"\u5fdc\u7b54 ";  // in the Japanese build's script
    // Texts that fit their columns, and ones they cut, each in a row selected (where the cursor's
    // frame is) and in one not.
    const std::vector<ListRow> rows{{u"short", frame, words + frame},
                                    {frame, u"Wi-Fi " + frame, frame + words},
                                    {frame.substr(0, 40), frame.substr(0, 7), frame},
                                    {words, u"ok", u"Ty"},
                                    {u"0", u"", words + u"a\tb"}};
    list().SetRows(rows);
    View().setFocus();
    ASSERT_TRUE(QTest::qWaitFor([&] { return View().hasFocus(); }));
    View().setCurrentIndex(View().model()->index(3, 1));
    const QImage ours = Shown();
    QAbstractItemDelegate* own = View().itemDelegate();
    QStyledItemDelegate qts;
    View().setItemDelegate(&qts);
    Viewport().update();
    const QImage theirs = Shown();
    View().setItemDelegate(own);
    EXPECT_TRUE(ours == theirs);
}

}  // namespace
