/*
 * Builds the dialog from its template and adds no message handlers.
 */
#include "AboutDlg.h"

#include "res/resource.h"

CAboutDlg::CAboutDlg() : CDialogEx(IDD_ABOUTBOX) {}

const MessageMap* CAboutDlg::GetMessageMap() const {
    static const MessageMap map{CDialogEx::GetMessageMap(), {}};
    return &map;
}
