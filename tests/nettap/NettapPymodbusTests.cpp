// Nettap against pymodbus over TCP on loopback.

#include "nettap/NettapDlg.h"
#include "support/PymodbusPeerTest.h"

namespace {

using NettapPymodbus = PymodbusPeerTest<CNettapDlg>;

TEST_F(NettapPymodbus, EveryCommandAgreesWithAnIndependentSlave) {
    ASSERT_NO_FATAL_FAILURE(StartPeer("tcp"));
    ConnectTcp(servesAt_.toInt());
    RunSession();
}

}  // namespace
