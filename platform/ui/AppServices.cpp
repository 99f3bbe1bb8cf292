#include "AppServices.h"

#include "BackEnd.h"

BOOL InitCommonControlsEx(const INITCOMMONCONTROLSEX* init) {
    return init != nullptr && backend::InitCommonControls(init->dwICC);
}

void RegisterWithRestartManager() {
    backend::RegisterApplicationRestart();
}

// The framework's control container and control bars have nothing to do for these programs.
void AfxEnableControlContainer() {}

void ControlBarCleanUp() {}
