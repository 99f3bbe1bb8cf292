// Linetap against pymodbus over a null-modem pair of pseudo-terminals.

#include "linetap/LinetapDlg.h"
#include "support/PymodbusPeerTest.h"

namespace {

using LinetapPymodbus = PymodbusPeerTest<CLinetapDlg>;

TEST_F(LinetapPymodbus, EveryCommandAgreesWithAnIndependentSlave) {
    ASSERT_NO_FATAL_FAILURE(StartPeer("rtu"));
    ConnectRtu(servesAt_.toStdString(), kSlaveId);
    RunSession();
}

}  // namespace
