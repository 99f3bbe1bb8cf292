// Linetap against pymodbus over a null-modem pair of pseudo-terminals.

#include "linetap/LinetapDlg.h"
#include "support/PymodbusPeerTest.h"

namespace {

using LinetapPymodbus = PymodbusPeerTest<CLinetapDlg>;

TEST_F(LinetapPymodbus, EveryCommandAgreesWithAnIndependentSlave) {
    // A fatal failure inside StartPeer only leaves StartPeer; the macro ends the test as well.
    ASSERT_NO_FATAL_FAILURE(StartPeer("rtu"));
    CreateContext({{IDC_NETADDR, servesAt_}});
    // The shared session sends data commands, which fail on an RTU context without a slave ID.
    driver_.Type(IDC_EDIT_SLAVE, QString::number(kSlaveId));
    driver_.Click(IDC_BTN_SET_SLAVE);
    driver_.Click(IDC_BTN_CONNECT);
    ASSERT_EQ(ReturnCode(), "ret = 0 : No error\n");
    RunSession();
}

}  // namespace
