// Nettap against pymodbus over TCP on loopback.

#include "nettap/NettapDlg.h"
#include "support/PymodbusPeerTest.h"

namespace {

using NettapPymodbus = PymodbusPeerTest<CNettapDlg>;

// Runs the master window's commands, and then a few further calls, against a pymodbus slave, so
// that agreement does not rest on the project's own simulated slave. Each test starts the peer
// first, because the port to connect to is known only once it serves.
TEST_F(NettapPymodbus, EveryCommandAgreesWithAnIndependentSlave) {
    ASSERT_NO_FATAL_FAILURE(StartPeer("tcp"));
    ConnectTcp(servesAt_.toInt());
    RunSession();
}

// A raw request carries its own unit ID, so its first byte repeats the 5 set before. The
// confirmation shows 1005 and 1006 for registers 5 and 6.
TEST_F(NettapPymodbus, EveryFurtherCallAgreesWithAnIndependentSlave) {
    using namespace more_call_rows;
    ASSERT_NO_FATAL_FAILURE(StartPeer("tcp"));
    ConnectTcp(servesAt_.toInt());
    // clang-format off
    RunMoreCallsSession({
        {"Unit 5", {{IDC_EDIT_MORE_SLAVE, u"5"}}, IDC_BTN_MORE_SET_SLAVE, LibraryFunction::SetSlave, u"ret = 0 : No error\n", kTried, {}},
        {"Raw FC3", {{IDC_EDIT_RAW_REQUEST, u"05 03 00 05 00 02"}}, IDC_BTN_SEND_RAW_REQUEST, LibraryFunction::SendRawRequest, u"ret = 12 : No error\n", kTried, {}},
        {"Its confirmation", {}, IDC_BTN_RECEIVE_CONFIRMATION, LibraryFunction::ReceiveConfirmation, u"ret = 13 : No error\n", kTried, {{IDC_EDIT_RAW_CONFIRMATION, u"00 00 00 00 00 07 05 03 04 10 05 10 06 "}}},
    });
    // clang-format on
}

}  // namespace
