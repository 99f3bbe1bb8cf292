#pragma once

// A master window whose traffic window is open, beside the scripted slave, for checks that both
// programs share: the row of a read against the bytes the slave took and sent.

#include <sys/ioctl.h>

#include <QApplication>
#include <QClipboard>
#include <QRegularExpression>
#include <QTest>
#include <array>
#include <optional>

#include "app/DiagnosisSentencesLoader.h"
#include "app/TrafficDlg.h"
#include "core/TrafficRow.h"
#include "platform/ui/BackEnd.h"
#include "platform/ui/linux/QtBridge.h"
#include "res/resource.h"
#include "support/DialogDriver.h"
#include "support/MasterShellInspector.h"
#include "support/MasterWindowFixture.h"
#include "support/RecordKeeper.h"
#include "support/ScriptedSlave.h"

template <class MasterDlg, Transport kTransport>
class TrafficWindowTest : public MasterWindowTest<MasterDlg> {
protected:
    static constexpr int kSlaveId = 17;

    void SetUp() override {
        MasterWindowTest<MasterDlg>::SetUp();
        std::string error;
        slave_ = ScriptedSlave::Open(kTransport, kSlaveId, &error);
        ASSERT_TRUE(slave_) << error;
    }

    CTrafficDlg& Traffic() { return MasterShellInspector::Traffic(this->dialog_); }

    void OpenTraffic() {
        this->dialog_.SendMessage(WM_SYSCOMMAND, IDM_TRAFFIC);
        ASSERT_TRUE(Traffic().IsOpen());
    }

    void ReadRegisters(const QString& address, const QString& length) {
        this->driver_.Type(IDC_EDIT_RR_ADDR, address);
        this->driver_.Type(IDC_EDIT_RR_NB, length);
        this->driver_.Click(IDC_BTN_READ_REGISTERS);
    }

    // The window shows what a click took a moment after it.
    void AwaitShown() {
        EXPECT_TRUE(QTest::qWaitFor([this] { return Traffic().ShowsEveryCall(); }, 10000));
    }

    // Each row of a list, its cells in column order.
    QList<QStringList> Cells(int list) {
        AwaitShown();
        NativeWindow* control = ToNative(traffic_.Control(list));
        QList<QStringList> rows;
        for (int row = 0; row < backend::ListRowCount(control); ++row) {
            QStringList cells;
            for (int column = 0; column < backend::ListColumnCount(control); ++column) {
                cells << QString::fromStdU16String(backend::ListCellText(control, row, column));
            }
            rows << cells;
        }
        return rows;
    }

    // Each row of the traffic list as a line: its cells that hold something but the diagnosis,
    // two blanks apart.
    QStringList Rows() {
        QStringList rows;
        for (QStringList cells : Cells(IDC_LIST_TRAFFIC)) {
            cells = cells.mid(0, kTrafficColumns);
            cells.removeAll(QString());
            rows << cells.join("  ");
        }
        return rows;
    }

    // Each row's diagnosis.
    QStringList Diagnoses() {
        QStringList diagnoses;
        for (const QStringList& cells : Cells(IDC_LIST_TRAFFIC)) {
            diagnoses << cells.value(kTrafficColumns);
        }
        return diagnoses;
    }

    // The numbers of a diagnosis of the kind given, where its sentence in the build's language
    // puts them; none when the text is no diagnosis of that kind.
    static std::optional<std::array<long long, kDiagnosisNumbers>> NumbersOf(DiagnosisKind kind,
                                                                             const QString& text) {
        static const DiagnosisSentences sentences = LoadDiagnosisSentences();
        const QString sentence =
            QString::fromStdU16String(sentences[static_cast<std::size_t>(kind)]);
        const QRegularExpression placeholder("%([1-4])");
        QString pattern = QRegularExpression::escape(sentence);
        std::vector<int> order;
        for (const QRegularExpressionMatch& match : placeholder.globalMatch(sentence)) {
            order.push_back(match.captured(1).toInt());
            pattern.replace("\\" + match.captured(0), "(-?\\d+)");
        }
        const QRegularExpressionMatch match = QRegularExpression("^" + pattern + "$").match(text);
        if (!match.hasMatch()) return std::nullopt;
        std::array<long long, kDiagnosisNumbers> numbers{};
        for (std::size_t i = 0; i < order.size(); ++i) {
            numbers[order[i] - 1] = match.captured(static_cast<int>(i) + 1).toLongLong();
        }
        return numbers;
    }

    // A read against a slave that answers after 700 ms times out at libmodbus's 500 ms: its row,
    // and the summary line above the list, come to say that a reply came no sooner than 700 ms
    // after the request and that a longer response timeout would catch it; the next read's
    // flush discards the reply, and that read says so. A clean call has no diagnosis.
    void ExpectALateReplyDiagnosed() {
        OpenTraffic();
        ReadRegisters("0", "1");
        ASSERT_EQ(this->ReturnCode(), "ret = 1 : No error\n");
        EXPECT_EQ(Diagnoses(), QStringList{""});
        slave_->ScriptNextLateBy(700);
        ReadRegisters("0", "1");
        ASSERT_EQ(this->ReturnCode(), "ret = -1 : Connection timed out\n");
        std::optional<std::array<long long, kDiagnosisNumbers>> late;
        EXPECT_TRUE(QTest::qWaitFor(
            [&] {
                late = NumbersOf(DiagnosisKind::LateReply, Diagnoses().value(1));
                return late.has_value();
            },
            10000))
            << Diagnoses().value(1).toStdString();
        ASSERT_TRUE(late);
        EXPECT_GE((*late)[1], 700);  // seen no sooner than the slave answered
        EXPECT_EQ((*late)[2], 500);
        EXPECT_GT((*late)[3], (*late)[1]);
        EXPECT_EQ(traffic_.Text(IDC_EDIT_DIAGNOSIS), Diagnoses().value(1));
        ReadRegisters("0", "1");
        ASSERT_EQ(this->ReturnCode(), "ret = 1 : No error\n");
        EXPECT_TRUE(NumbersOf(DiagnosisKind::StaleBytesDiscarded, Diagnoses().value(2)));
        EXPECT_EQ(traffic_.Text(IDC_EDIT_DIAGNOSIS), Diagnoses().value(2));
    }

    // Exception 2 on a block of registers names the map and the first register alone.
    void ExpectABlockOutsideTheMapDiagnosed() {
        OpenTraffic();
        slave_->ScriptNext(Fault::Exception, MODBUS_EXCEPTION_ILLEGAL_DATA_ADDRESS);
        ReadRegisters("7", "3");
        ASSERT_EQ(this->ReturnCode(), "ret = -1 : Illegal data address\n");
        const auto block = NumbersOf(DiagnosisKind::IllegalAddressOfBlock, Diagnoses().value(0));
        ASSERT_TRUE(block) << Diagnoses().value(0).toStdString();
        EXPECT_EQ((*block)[0], 7);
        EXPECT_EQ((*block)[1], 9);
        EXPECT_EQ(traffic_.Text(IDC_EDIT_DIAGNOSIS), Diagnoses().value(0));
    }

    // The values' heading, then each row of the table as Rows() gives the traffic's.
    QString Values() {
        QStringList lines{traffic_.Text(IDC_STATIC_VALUES_HEADING)};
        for (const QStringList& cells : Cells(IDC_LIST_VALUES)) lines << cells.join("  ");
        return lines.join('\n');
    }

    // What Ctrl+A then Ctrl+C in the traffic list puts on the clipboard.
    QString CopiedRows() {
        QApplication::clipboard()->clear();
        QWidget* list = traffic_.Control(IDC_LIST_TRAFFIC);
        list->setFocus();
        QTest::keyClick(list, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(list, Qt::Key_C, Qt::ControlModifier);
        return QApplication::clipboard()->text();
    }

    // The row holds the frames exactly as the slave took the request and sent its reply.
    void ExpectRowOfLastExchange(const QString& row) {
        const ScriptedSlave::Exchange exchange = slave_->LastExchange();
        ASSERT_FALSE(exchange.request.empty());
        EXPECT_TRUE(row.contains(QString::fromStdString("  " + HexBytes(exchange.request) + "  ")))
            << row.toStdString();
        EXPECT_TRUE(row.endsWith(QString::fromStdString("  " + HexBytes(exchange.reply))))
            << row.toStdString();
    }

    // A reply that came after its read had timed out waits in the line or socket; the next data
    // call's flush discards it, and that call's record counts its bytes.
    void ExpectALateReplyCountedBeforeTheNextRead() {
        RecordKeeper keeper;
        this->dialog_.Calls().AddObserver(keeper);
        slave_->ScriptNextLateBy(700);
        ReadRegisters("0", "1");
        EXPECT_EQ(this->ReturnCode(), "ret = -1 : Connection timed out\n");
        ASSERT_TRUE(slave_->WaitForAnswered(1));
        const int late = static_cast<int>(slave_->LastExchange().reply.size());
        // A pseudo-terminal hands the slave's bytes on to the master's side a moment after the
        // write: the next read must find them all there.
        ASSERT_TRUE(QTest::qWaitFor([&] { return BytesWaiting() >= late; }, 10000));
        ReadRegisters("0", "1");
        this->dialog_.Calls().RemoveObserver(keeper);
        EXPECT_EQ(this->ReturnCode(), "ret = 1 : No error\n");
        ASSERT_EQ(keeper.records.size(), 2u);
        EXPECT_EQ(keeper.records[0].unreadBefore, 0);
        EXPECT_GT(late, 0);
        EXPECT_EQ(keeper.records[1].unreadBefore, late);
    }

    // What the master's socket or line holds unread.
    int BytesWaiting() {
        int bytes = 0;
        return ioctl(modbus_get_socket(this->dialog_.Calls().Context()), FIONREAD, &bytes) == 0
                   ? bytes
                   : -1;
    }

    std::unique_ptr<ScriptedSlave> slave_;
    DialogDriver traffic_{Traffic()};
};
