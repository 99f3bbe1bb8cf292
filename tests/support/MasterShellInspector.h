#pragma once

// The traffic window of a master window, for tests that drive it.

#include "app/MasterShellDlg.h"

struct MasterShellInspector {
    static CTrafficDlg& Traffic(CMasterShellDlg& d) { return d.m_trafficDlg; }
};
