// Connect, close and free: the life of the context after its creation. The window keeps no
// record of the connection; the library decides what each call means in each state.

#include "ModbusMasterDlg.h"

void CModbusMasterDlg::OnBnClickedBtnConnect() {
    MakeCall({.function = LibraryFunction::Connect});
    ShowStatus();
}

void CModbusMasterDlg::OnBnClickedBtnClose() {
    MakeCall({.function = LibraryFunction::Close});
    ShowStatus();
}

void CModbusMasterDlg::OnBnClickedBtnFree() {
    MakeCall({.function = LibraryFunction::Free});
    ShowStatus();
}
