#pragma once

// A small dialog of the layer's own, over a template with one control of each kind that carries
// text: the layer's behaviour without either program's commands in the way. It binds every
// control that has an ID, counts the clicks on its first button and its Cancel commands, and
// notes each system command it is given before passing it on.

#include <vector>

#include "platform/ui/ComboBox.h"
#include "platform/ui/Dialog.h"

inline constexpr UINT IDD_TEST_DIALOG = 1;
inline constexpr int IDC_TEST_FIRST = 11;
inline constexpr int IDC_TEST_LABEL = 12;
inline constexpr int IDC_TEST_FIELD = 13;
inline constexpr int IDC_TEST_FRAME = 14;
inline constexpr int IDC_TEST_COMBO = 15;
inline constexpr int IDC_TEST_LAST = 16;

inline constexpr WCHAR kTestDialogCaption[] = u"Layer Test";

class CTestDialog : public CDialog {
public:
    explicit CTestDialog(CWnd* owner = nullptr) : CDialog(IDD_TEST_DIALOG, owner) {}

    CWnd m_first, m_label, m_field, m_frame, m_last;
    CComboBox m_combo;
    int m_firstClicks = 0;
    int m_cancels = 0;
    std::vector<UINT> m_systemCommands;
    std::vector<UINT_PTR> m_timers;  // each WM_TIMER's ID

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    const MessageMap* GetMessageMap() const override;
    void OnCancel() override;

private:
    void OnFirst() { ++m_firstClicks; }
    void OnSysCommand(UINT nID, LPARAM lParam);
    void OnTimer(UINT_PTR nIDEvent) { m_timers.push_back(nIDEvent); }
};
