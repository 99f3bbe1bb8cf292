// Connect, close and free: the life of the context after its creation. The window keeps no
// record of the connection; the library decides what each call means in each state.

#include <cerrno>

#include "ModbusMasterDlg.h"

void CModbusMasterDlg::OnBnClickedBtnConnect() {
    m_ret = -1;
    if (const int refusal = ReserveLink(); refusal != 0) {
        // Refused before the library opens anything, so a holder's link stays as it is.
        errno = refusal;
    } else {
        BeginLibraryCall();
        m_ret = modbus_connect(m_ctx);
        if (m_ret == -1) {
            // The connect's own error, kept across giving the reservation back.
            const int failure = LastCallErrno();
            ReleaseLink();
            errno = failure;
        } else if (const int refusal = ClaimLink(); refusal != 0) {
            // A link other than the one asked for is no success: it is closed again at once.
            modbus_close(m_ctx);
            errno = refusal;
            m_ret = -1;
        }
    }
    ComposeReturnValueStatus(m_ret != -1);
    ShowStatus();
}

void CModbusMasterDlg::OnBnClickedBtnClose() {
    ReleaseLink();
    modbus_close(m_ctx);
    ComposeNoResultStatus();
    ShowStatus();
}

void CModbusMasterDlg::OnBnClickedBtnFree() {
    // Free does not close first: a connected context is released as it stands.
    if (m_ctx != nullptr) {
        ForgetLink();
        modbus_free(m_ctx);
        m_ctx = nullptr;
    }
    ComposeNoResultStatus();
    ShowStatus();
}
