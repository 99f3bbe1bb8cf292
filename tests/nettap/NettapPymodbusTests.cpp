// Nettap against pymodbus over TCP on loopback.

#include "nettap/NettapDlg.h"
#include "support/PymodbusPeerTest.h"

namespace {

using NettapPymodbus = PymodbusPeerTest<CNettapDlg>;

TEST_F(NettapPymodbus, EveryCommandAgreesWithAnIndependentSlave) {
    // An assertion that fails inside StartPeer returns from StartPeer alone, so this wrapper stops
    // the test before servesAt_ is used without a running peer.
    ASSERT_NO_FATAL_FAILURE(StartPeer("tcp"));
    CreateContext({{IDC_NETADDR, "127.0.0.1"}, {IDC_EDIT_PORT, servesAt_}});
    driver_.Click(IDC_BTN_CONNECT);
    ASSERT_EQ(ReturnCode(), "ret = 0 : No error\n");
    RunSession();
}

}  // namespace
