#pragma once

// Dialogs of the layer's own: one with a report-view list and a button after it, the list control
// without either program in the way; and a window owned by another that opens when shown.

#include "platform/ui/Dialog.h"
#include "platform/ui/ListCtrl.h"

inline constexpr UINT IDD_TEST_LIST_DIALOG = 2;
inline constexpr int IDC_TEST_LIST = 21;
inline constexpr int IDC_TEST_AFTER_LIST = 22;
inline constexpr UINT IDD_TEST_OWNED_DIALOG = 3;
inline constexpr int IDC_TEST_OWNED_BUTTON = 31;

inline constexpr WCHAR kListTestDialogCaption[] = u"Layer List Test";
inline constexpr WCHAR kOwnedTestDialogCaption[] = u"Layer Owned Test";

class CListTestDialog : public CDialog {
public:
    CListTestDialog() : CDialog(IDD_TEST_LIST_DIALOG) {}

    CListCtrl m_list;

protected:
    void DoDataExchange(CDataExchange* pDX) override { DDX_Control(pDX, IDC_TEST_LIST, m_list); }
};

class COwnedTestDialog : public CDialog {
public:
    explicit COwnedTestDialog(CWnd* owner) : CDialog(IDD_TEST_OWNED_DIALOG, owner) {}
};
