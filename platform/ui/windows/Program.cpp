#include "BackEnd.h"

// clang-format off
#include "Win32Bridge.h"
#include <commctrl.h>  // needs <windows.h> before it
// clang-format on

namespace {

void RunMessageLoop() {
    MSG message;
    while (GetMessageW(&message, nullptr, 0, 0) > 0) {
        TranslateMessage(&message);
        DispatchMessageW(&message);
    }
}

}  // namespace

namespace backend {

int RunProgram(int /*argc*/, char* /*argv*/[], const std::function<bool()>& start,
               const std::function<int()>& finish) {
    // The thread's single-threaded COM apartment, which the shell's objects in its windows
    // (their autocomplete) need.
    const bool inApartment =
        SUCCEEDED(CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED | COINIT_DISABLE_OLE1DDE));
    if (start()) RunMessageLoop();
    const int exitCode = finish();
    // After the windows, which hold the apartment's objects, are gone.
    if (inApartment) CoUninitialize();
    return exitCode;
}

bool InitCommonControls(std::uint32_t classes) {
    const INITCOMMONCONTROLSEX init{sizeof(INITCOMMONCONTROLSEX), classes};
    return InitCommonControlsEx(&init) != FALSE;
}

void RegisterApplicationRestart() {
    // The programs take no command line; the result changes nothing in the program.
    ::RegisterApplicationRestart(nullptr, 0);
}

}  // namespace backend
