// Linetap against pymodbus over a null-modem pair of pseudo-terminals.

#include "linetap/LinetapDlg.h"
#include "support/PymodbusPeerTest.h"

namespace {

using LinetapPymodbus = PymodbusPeerTest<CLinetapDlg>;

TEST_F(LinetapPymodbus, EveryCommandAgreesWithAnIndependentSlave) {
    // A fatal failure inside StartPeer only leaves StartPeer, so this wrapper ends the test before
    // servesAt_ is used.
    ASSERT_NO_FATAL_FAILURE(StartPeer("rtu"));
    ConnectRtu(servesAt_.toStdString(), kSlaveId);
    RunSession();
}

// The raw request returns 8, its six typed bytes plus a two-byte CRC. The confirmation returns 9:
// address, function, byte count, four data bytes and CRC. It must follow the request whose reply
// it reads.
TEST_F(LinetapPymodbus, EveryFurtherCallAgreesWithAnIndependentSlave) {
    using namespace more_call_rows;
    ASSERT_NO_FATAL_FAILURE(StartPeer("rtu"));
    ConnectRtu(servesAt_.toStdString(), kSlaveId);
    // clang-format off
    RunMoreCallsSession({
        {"Raw FC3", {{IDC_EDIT_RAW_REQUEST, u"05 03 00 05 00 02"}}, IDC_BTN_SEND_RAW_REQUEST, LibraryFunction::SendRawRequest, u"ret = 8 : No error\n", kTried, {}},
        {"Its confirmation", {}, IDC_BTN_RECEIVE_CONFIRMATION, LibraryFunction::ReceiveConfirmation, u"ret = 9 : No error\n", kTried, {}},
    });
    // clang-format on
}

}  // namespace
