// Connect, close and free: the life of the context after its creation. The window keeps no
// record of the connection; the library decides what each call means in each state.

#include "ModbusMasterDlg.h"

void CModbusMasterDlg::OnBnClickedBtnConnect() {
    m_ret = modbus_connect(m_ctx);
    ComposeReturnValueStatus(m_ret != -1);
    ShowStatus();
}

void CModbusMasterDlg::OnBnClickedBtnClose() {
    modbus_close(m_ctx);
    ComposeNoResultStatus();
    ShowStatus();
}

void CModbusMasterDlg::OnBnClickedBtnFree() {
    // Free does not close first: a connected context is released as it stands.
    if (m_ctx != nullptr) {
        modbus_free(m_ctx);
        m_ctx = nullptr;
    }
    ComposeNoResultStatus();
    ShowStatus();
}
