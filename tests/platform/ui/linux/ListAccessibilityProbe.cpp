// The layer's list on a real display, for a screen reader's view of it through AT-SPI
// (tests/accessibility/atspi_list_check.py): four columns and three rows, the last with a cell
// far wider than its column, and a last column that starts beyond the view's right edge; the
// button after the list adds a row to it. Runs until Escape.

#include <QApplication>

#include "platform/ui/ListTestDialog.h"

namespace {

class CFilledListDialog : public CListTestDialog {
protected:
    BOOL OnInitDialog() override {
        CListTestDialog::OnInitDialog();
        for (const WCHAR* heading : {u"Time", u"Function", u"Status", u"Response"}) {
            m_list.InsertColumn(m_list.GetColumnCount(), heading);
        }
        // Wider than the list, narrower than its widest cell.
        m_list.SetColumnWidth(2, 2000);
        const std::vector<ListRow> rows{
            {u"10:00:00.000", u"modbus_connect", u"ret = 0 : No error", u"00 01"},
            {u"10:00:00.100", u"modbus_read_registers", u"ret = 2 : No error", u"00 02"},
            {u"10:00:00.200", u"modbus_read_bits", std::u16string(2000, u'7'), u"00 03"}};
        m_list.AppendRows(rows);
        return TRUE;
    }
    const MessageMap* GetMessageMap() const override {
        static const MessageMapEntry entries[] = {
            message_map::Clicked(IDC_TEST_AFTER_LIST, &CFilledListDialog::OnAfter),
        };
        static const MessageMap map{CListTestDialog::GetMessageMap(), entries};
        return &map;
    }

private:
    void OnAfter() {
        const std::vector<ListRow> rows{
            {u"10:00:00.300", u"modbus_close", u"No return value", u"00 04"}};
        m_list.AppendRows(rows);
    }
};

}  // namespace

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    CFilledListDialog dialog;
    return dialog.DoModal() == IDCANCEL ? 0 : 1;
}
