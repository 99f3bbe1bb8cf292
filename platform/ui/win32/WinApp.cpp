#include "WinApp.h"

#include "SystemCalls.h"

int AfxWinMain(int /*argc*/, char* /*argv*/[]) {
    CWinApp* app = AfxGetApp();
    if (app == nullptr) return 1;
    if (app->InitInstance()) win32::RunMessageLoop();
    return app->ExitInstance();
}
