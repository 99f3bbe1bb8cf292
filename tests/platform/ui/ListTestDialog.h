#pragma once

// A dialog of the layer's own with a report-view list and a button after it: the list control
// without either program in the way.

#include "platform/ui/Dialog.h"
#include "platform/ui/ListCtrl.h"

inline constexpr UINT IDD_TEST_LIST_DIALOG = 2;
inline constexpr int IDC_TEST_LIST = 21;
inline constexpr int IDC_TEST_AFTER_LIST = 22;

inline constexpr WCHAR kListTestDialogCaption[] = u"Layer List Test";

class CListTestDialog : public CDialog {
public:
    CListTestDialog() : CDialog(IDD_TEST_LIST_DIALOG) {}

    CListCtrl m_list;

protected:
    void DoDataExchange(CDataExchange* pDX) override { DDX_Control(pDX, IDC_TEST_LIST, m_list); }
};
