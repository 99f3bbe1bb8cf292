#pragma once

// The windows beside a master window, for tests that drive them.

#include "app/MasterShellDlg.h"

struct MasterShellInspector {
    static CTrafficDlg& Traffic(CMasterShellDlg& d) { return d.m_trafficDlg; }
    static CMoreCallsDlg& MoreCalls(CMasterShellDlg& d) { return d.m_moreCallsDlg; }
};
