#pragma once

// A repeated call's outcome in the master window, as its click would have left it: the status
// line in the Return Code field and, for a read, the values read in its frame's data field (none
// after a failure). It writes the window's own fields through controls of its own bound to them,
// and reads nothing of the window.

#include "core/CallRecord.h"
#include "platform/ui/Dialog.h"

class MasterWindowEcho {
public:
    explicit MasterWindowEcho(CDialog& master) : m_master(master) {}

    void Show(const CallRecord& record);

private:
    // Bound when first needed: the master window is open by then.
    void Bind();

    CDialog& m_master;
    bool m_bound = false;
    CEdit m_editReturn;
    CEdit m_editReadBitsData;
    CEdit m_editReadInputBitsData;
    CEdit m_editReadRegsData;
    CEdit m_editReadInputRegsData;
};
