#include "AppServices.h"

BOOL InitCommonControlsEx(const INITCOMMONCONTROLSEX*) {
    return TRUE;
}

// The session manager of a Linux desktop restarts what it saved itself; there is nothing to ask.
void RegisterWithRestartManager() {}

void AfxEnableControlContainer() {}

void ControlBarCleanUp() {}
