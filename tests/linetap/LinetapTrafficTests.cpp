// The traffic window beside Linetap's window: the row of a read over RTU holds the frames the
// slave on the pseudo-terminal took and sent, slave address and CRC included.

#include "linetap/LinetapDlg.h"
#include "support/TrafficWindowTest.h"

namespace {

class LinetapTrafficTest : public TrafficWindowTest<CLinetapDlg, Transport::Rtu> {};

TEST_F(LinetapTrafficTest, ARowHoldsTheRtuFramesTheSlaveTookAndSent) {
    OpenTraffic();
    ConnectRtu(slave_->DevicePath(), kSlaveId);
    ReadRegisters("0", "5");
    ASSERT_EQ(ReturnCode(), "ret = 5 : No error\n");
    const QStringList rows = Rows();
    ASSERT_EQ(rows.size(), 4);  // creation, slave, connect, read
    // The creation names its line, set_slave the ID it set.
    EXPECT_TRUE(rows[0].contains(
        QString::fromStdString("  modbus_new_rtu  " + slave_->DevicePath() + " 9600 N 8 1  ")))
        << rows[0].toStdString();
    EXPECT_TRUE(rows[0].endsWith("  errno = 0 : No error")) << rows[0].toStdString();
    EXPECT_TRUE(rows[1].contains("  modbus_set_slave  unit 17  ")) << rows[1].toStdString();
    const QString& read = rows[3];
    EXPECT_TRUE(read.contains("unit 17 FC3 address 0 quantity 5  11 03 00 00 00 05 "))
        << read.toStdString();
    EXPECT_TRUE(read.contains("  11 03 0A 01 00 01 01 01 02 01 03 01 04 "));
    ExpectRowOfLastExchange(read);
    EXPECT_TRUE(Values().contains("40005  4  0x0104  260  260  0000 0001 0000 0100  ..  "))
        << Values().toStdString();
}

TEST_F(LinetapTrafficTest, ALateReplyIsCountedBeforeTheNextRead) {
    ConnectRtu(slave_->DevicePath(), kSlaveId);
    ExpectALateReplyCountedBeforeTheNextRead();
}

TEST_F(LinetapTrafficTest, ALateReplyIsDiagnosedInItsRowAndTheSummaryLine) {
    ConnectRtu(slave_->DevicePath(), kSlaveId);
    ExpectALateReplyDiagnosed();
}

}  // namespace
