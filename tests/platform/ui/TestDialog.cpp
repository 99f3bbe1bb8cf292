/*
 * Binds the test dialog's members to the template's controls and records what reaches it, so that
 * tests can read the outcome from its public fields. A command noted in OnSysCommand goes on
 * through Default(), by which a close command arrives at OnCancel.
 */
#include "TestDialog.h"

#include "TestResources.h"

const ResourceModule& ProgramResources() {
    return LayerTestResources();
}

void CTestDialog::DoDataExchange(CDataExchange* pDX) {
    DDX_Control(pDX, IDC_TEST_FIRST, m_first);
    DDX_Control(pDX, IDC_TEST_LABEL, m_label);
    DDX_Control(pDX, IDC_TEST_FIELD, m_field);
    DDX_Control(pDX, IDC_TEST_FRAME, m_frame);
    DDX_Control(pDX, IDC_TEST_COMBO, m_combo);
    DDX_Control(pDX, IDC_TEST_LAST, m_last);
}

const MessageMap* CTestDialog::GetMessageMap() const {
    static const MessageMapEntry entries[] = {
        message_map::Clicked(IDC_TEST_FIRST, &CTestDialog::OnFirst),
        message_map::SysCommand(&CTestDialog::OnSysCommand),
        message_map::Timer(&CTestDialog::OnTimer),
    };
    // Chained to the base class's map, which handles what has no entry here.
    static const MessageMap map{CDialog::GetMessageMap(), entries};
    return &map;
}

void CTestDialog::OnSysCommand(UINT nID, LPARAM) {
    m_systemCommands.push_back(nID);
    Default();
}

void CTestDialog::OnCancel() {
    ++m_cancels;
    CDialog::OnCancel();
}
