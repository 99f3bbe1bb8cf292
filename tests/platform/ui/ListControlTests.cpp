// The report-view list on whichever back end the build has, reached through the layer: columns
// and rows read back whole, a cell set anew, the oldest rows go beyond the limit, the keys select
// as a list's do, the newest row is followed until the user moves up from it, and Ctrl+C copies
// the rows selected under their headings.

#include "ListTestFixture.h"

namespace {

using back_end_input::Held;
using back_end_input::Key;

class ListControl : public ListTest {
protected:
    // Rows "r0".."r(count-1)", each with its two further cells.
    static std::vector<ListRow> Rows(int first, int count) {
        std::vector<ListRow> rows;
        for (int row = first; row < first + count; ++row) {
            const char16_t digit = static_cast<char16_t>(u'0' + row);
            rows.push_back({{u'r', digit},
                            {u'r', digit, u' ', u'c', u'a', u'l', u'l'},
                            {u'r', digit, u' ', u'o', u'k'}});
        }
        return rows;
    }

    void Press(Key key, Held held = Held::None) {
        back_end_input::Press(list().Handle(), key, held);
    }

    std::vector<int> Selected() const { return dialog_.m_list.GetSelectedRows(); }
};

TEST_F(ListControl, ColumnsAndRowsReadBackWholeHoweverLong) {
    EXPECT_EQ(list().GetColumnCount(), 3);
    EXPECT_EQ(list().GetColumnHeading(1), u"Function");
    // A frame of 125 registers, far wider than its column.
    const std::u16string frame(2000, u'F');
    const std::vector<ListRow> rows{{u"10:00:00.000", u"modbus_read_registers", frame},
                                    {u"10:00:00.100", u"読み取り"}};
    list().AppendRows(rows);
    ASSERT_EQ(list().GetItemCount(), 2);
    EXPECT_EQ(list().GetItemText(0, 2), frame);
    EXPECT_EQ(list().GetItemText(1, 1), u"読み取り");
    EXPECT_EQ(list().GetItemText(1, 2), u"");  // a row of fewer cells leaves the rest blank
    // A cell given a new text later, where the row had none; no cell beyond the list's.
    EXPECT_TRUE(list().SetItemText(1, 2, u"late: 9 bytes"));
    EXPECT_EQ(list().GetItemText(1, 2), u"late: 9 bytes");
    EXPECT_EQ(list().GetItemText(0, 2), frame);
    EXPECT_FALSE(list().SetItemText(2, 0, u"no such row"));
    EXPECT_FALSE(list().SetItemText(0, 3, u"no such column"));
    EXPECT_TRUE(list().SetColumnHeading(2, u"float32 CDAB"));
    EXPECT_EQ(list().GetColumnHeading(2), u"float32 CDAB");
    EXPECT_TRUE(list().DeleteColumn(0));
    EXPECT_EQ(list().GetColumnHeading(0), u"Function");
    EXPECT_TRUE(list().DeleteAllItems());
    EXPECT_EQ(list().GetItemCount(), 0);
}

TEST_F(ListControl, BeyondTheLimitTheOldestRowsGo) {
    list().SetRowLimit(3);
    list().AppendRows(Rows(0, 2));
    list().AppendRows(Rows(2, 3));
    ASSERT_EQ(list().GetItemCount(), 3);
    EXPECT_EQ(list().GetItemText(0, 0), u"r2");
    EXPECT_EQ(list().GetItemText(2, 0), u"r4");
    list().AppendRows(Rows(5, 4));  // more at once than the limit keeps
    ASSERT_EQ(list().GetItemCount(), 3);
    EXPECT_EQ(list().GetItemText(0, 0), u"r6");
    EXPECT_EQ(list().GetItemText(2, 0), u"r8");
}

struct KeyCase {
    const char* name;
    std::vector<std::pair<Key, Held>> keys;
    std::vector<int> selected;
};

class ListKeys : public ListControl, public testing::WithParamInterface<KeyCase> {};

TEST_P(ListKeys, SelectAsAListsKeysDo) {
    list().AppendRows(Rows(0, 6));
    for (const auto& [key, held] : GetParam().keys) Press(key, held);
    EXPECT_EQ(Selected(), GetParam().selected);
}

INSTANTIATE_TEST_SUITE_P(
    Table, ListKeys,
    testing::Values(
        KeyCase{"DownFromTheFirst", {{Key::Home, Held::None}, {Key::Down, Held::None}}, {1}},
        KeyCase{"UpFromTheLast", {{Key::End, Held::None}, {Key::Up, Held::None}}, {4}},
        KeyCase{"HomeAndEnd", {{Key::End, Held::None}, {Key::Home, Held::None}}, {0}},
        KeyCase{"EndIsTheLastRow", {{Key::Home, Held::None}, {Key::End, Held::None}}, {5}},
        KeyCase{"PageDownGoesFurther",
                {{Key::Home, Held::None}, {Key::PageDown, Held::None}, {Key::PageDown, Held::None}},
                {5}},
        KeyCase{"PageUpGoesBack",
                {{Key::End, Held::None}, {Key::PageUp, Held::None}, {Key::PageUp, Held::None}},
                {0}},
        KeyCase{"ShiftExtends",
                {{Key::Home, Held::None},
                 {Key::Down, Held::None},
                 {Key::Down, Held::Shift},
                 {Key::Down, Held::Shift}},
                {1, 2, 3}},
        KeyCase{"ShiftEndExtendsToTheLast",
                {{Key::Home, Held::None},
                 {Key::Down, Held::None},
                 {Key::Down, Held::None},
                 {Key::Down, Held::None},
                 {Key::End, Held::Shift}},
                {3, 4, 5}},
        KeyCase{
            "ControlAAll", {{Key::Home, Held::None}, {Key::A, Held::Control}}, {0, 1, 2, 3, 4, 5}}),
    [](const auto& info) { return info.param.name; });

TEST_F(ListControl, TheNewestRowIsFollowedUntilTheUserMovesUpFromIt) {
    list().AppendRows(Rows(0, 3));
    EXPECT_TRUE(Selected().empty());  // nothing selected that the user did not select
    Press(Key::End);
    list().AppendRows(Rows(3, 2));
    // The current row stays the newest, so a reader there hears each new one.
    EXPECT_EQ(Selected(), std::vector<int>{4});
    Press(Key::Up);
    list().AppendRows(Rows(5, 1));
    EXPECT_EQ(Selected(), std::vector<int>{3});  // the row the user reads stays
    Press(Key::End);
    list().AppendRows(Rows(6, 1));
    EXPECT_EQ(Selected(), std::vector<int>{6});
}

TEST_F(ListControl, ControlCCopiesThePreambleTheHeadingsAndTheRowsSelected) {
    list().SetCopyPreamble(u"Layer 1.0\r\n");
    list().AppendRows(Rows(0, 4));
    Press(Key::Home);
    Press(Key::Down);
    Press(Key::Down, Held::Shift);
    Press(Key::C, Held::Control);
    std::u16string copied = back_end_input::ClipboardText();
    // Line ends as the platform writes them.
    for (std::size_t at; (at = copied.find(u"\r\n")) != std::u16string::npos;) copied.erase(at, 1);
    EXPECT_EQ(copied,
              u"Layer 1.0\nTime\tFunction\tStatus\nr1\tr1 call\tr1 ok\nr2\tr2 call\tr2 ok\n");
}

TEST_F(ListControl, ADropDownListTellsTheDialogOfEachChoiceTheUserMakes) {
    for (const WCHAR* item : {u"int32", u"uint32", u"float32"}) dialog_.m_choice.AddString(item);
    EXPECT_EQ(dialog_.m_choice.SetCurSel(2), 2);
    EXPECT_EQ(dialog_.m_choice.GetCurSel(), 2);
    EXPECT_TRUE(dialog_.m_choices.empty());  // the program's own choice is no user's
    back_end_input::Press(dialog_.m_choice.Handle(), Key::Up);
    back_end_input::Press(dialog_.m_choice.Handle(), Key::Home);
    EXPECT_EQ(dialog_.m_choices, (std::vector<int>{1, 0}));
    EXPECT_EQ(dialog_.m_choice.GetCurSel(), 0);
}

TEST_F(ListControl, NewRowsInPlaceOfTheOldAreNoneSelected) {
    std::vector<ListRow> oneCellChanged = Rows(0, 3);
    oneCellChanged[1][2] = u"r1 failed";
    const struct {
        const char* name;
        std::vector<ListRow> rows;
    } cases[] = {{"fewer", Rows(5, 2)}, {"more", Rows(4, 5)}, {"one cell changed", oneCellChanged}};
    for (const auto& [name, rows] : cases) {
        SCOPED_TRACE(name);
        list().DeleteAllItems();
        list().AppendRows(Rows(0, 3));
        Press(Key::End);
        list().SetRows(rows);
        ASSERT_EQ(list().GetItemCount(), std::ssize(rows));
        for (int row = 0; row < std::ssize(rows); ++row) {
            for (int column = 0; column < list().GetColumnCount(); ++column) {
                EXPECT_EQ(list().GetItemText(row, column), rows[row][column]);
            }
        }
        EXPECT_TRUE(Selected().empty());
    }
}

}  // namespace
