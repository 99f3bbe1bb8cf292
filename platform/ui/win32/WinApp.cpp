#include "WinApp.h"

#include "SystemCalls.h"

int AfxWinMain(int /*argc*/, char* /*argv*/[]) {
    CWinApp* app = AfxGetApp();
    if (app == nullptr) return 1;
    const bool inApartment = win32::EnterComApartment();
    if (app->InitInstance()) win32::RunMessageLoop();
    const int exitCode = app->ExitInstance();
    // After the windows, which hold the apartment's objects, are gone.
    if (inApartment) win32::LeaveComApartment();
    return exitCode;
}
