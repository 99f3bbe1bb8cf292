#pragma once

// Start-up services of the platform and its framework: the common controls, which a back end
// readies if its system needs that; the rest keep no state here and only stand where the
// start-up sequence names them.

#include "Win32Types.h"

inline constexpr DWORD ICC_WIN95_CLASSES = 0xFF;

struct INITCOMMONCONTROLSEX {
    DWORD dwSize;
    DWORD dwICC;
};

BOOL InitCommonControlsEx(const INITCOMMONCONTROLSEX* init);
// Asks the system to start the program again, without arguments, after an update or a crash.
void RegisterWithRestartManager();
void AfxEnableControlContainer();
void ControlBarCleanUp();

class CShellManager {};

class CMFCVisualManagerWindows {};

class CMFCVisualManager {
public:
    template <class Manager>
    static void SetDefaultManager() {}
};
