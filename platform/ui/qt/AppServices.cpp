#include "AppServices.h"

BOOL InitCommonControlsEx(const INITCOMMONCONTROLSEX*) {
    return TRUE;
}

void AfxEnableControlContainer() {}

void ControlBarCleanUp() {}
