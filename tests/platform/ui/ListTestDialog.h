#pragma once

// Dialogs of the layer's own: one with a report-view list, a button after it and a drop-down
// list, the list controls without either program in the way; and a window owned by another that
// opens when shown.

#include <vector>

#include "platform/ui/ComboBox.h"
#include "platform/ui/Dialog.h"
#include "platform/ui/ListCtrl.h"

inline constexpr UINT IDD_TEST_LIST_DIALOG = 2;
inline constexpr int IDC_TEST_LIST = 21;
inline constexpr int IDC_TEST_AFTER_LIST = 22;
inline constexpr int IDC_TEST_CHOICE = 23;
inline constexpr UINT IDD_TEST_OWNED_DIALOG = 3;
inline constexpr int IDC_TEST_OWNED_BUTTON = 31;

inline constexpr WCHAR kListTestDialogCaption[] = u"Layer List Test";
inline constexpr WCHAR kOwnedTestDialogCaption[] = u"Layer Owned Test";

class CListTestDialog : public CDialog {
public:
    CListTestDialog() : CDialog(IDD_TEST_LIST_DIALOG) {}

    CListCtrl m_list;
    CComboBox m_choice;
    std::vector<int> m_choices;  // the item selected at each choice the user made

protected:
    void DoDataExchange(CDataExchange* pDX) override {
        DDX_Control(pDX, IDC_TEST_LIST, m_list);
        DDX_Control(pDX, IDC_TEST_CHOICE, m_choice);
    }
    const MessageMap* GetMessageMap() const override {
        static const MessageMapEntry entries[] = {
            message_map::SelChange(IDC_TEST_CHOICE, &CListTestDialog::OnChoice),
        };
        static const MessageMap map{CDialog::GetMessageMap(), entries};
        return &map;
    }

private:
    void OnChoice() { m_choices.push_back(m_choice.GetCurSel()); }
};

class COwnedTestDialog : public CDialog {
public:
    explicit COwnedTestDialog(CWnd* owner) : CDialog(IDD_TEST_OWNED_DIALOG, owner) {}
};
