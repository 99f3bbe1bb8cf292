#include "AppServices.h"

#include "SystemCalls.h"

BOOL InitCommonControlsEx(const INITCOMMONCONTROLSEX* init) {
    return init != nullptr && win32::InitCommonControls(init->dwICC);
}

void RegisterWithRestartManager() {
    win32::RegisterApplicationRestart();
}

// The framework's control container and control bars have nothing to do for these programs.
void AfxEnableControlContainer() {}

void ControlBarCleanUp() {}
