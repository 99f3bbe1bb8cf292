// Starts an installed program through its launcher, as the Start menu does, and uses its window
// from outside as a person would: waits for the master window of the build in the expected
// language and, for Nettap given a port, types 127.0.0.1 and the port, creates and connects a
// context, reads ten holding registers from the simulated slave there and checks the values and
// the status lines. Closes the window and expects the launcher to end with the program,
// successfully.
// Usage: installed-program-check LAUNCHER nettap|linetap en|ja [NETTAP_SLAVE_PORT]

#include <windows.h>

#include <cstdio>
#include <cwchar>
#include <string>

#include "MasterWindowResources.h"

namespace {

constexpr DWORD kPatienceMs = 60000;  // generous, for a loaded machine
constexpr DWORD kPollMs = 50;
constexpr int kCaptionCapacity = 256;
constexpr int kFieldCapacity = 5000;  // the longest text a data field shows

struct CaptionSearch {
    const wchar_t* caption;
    HWND found;
};

HWND VisibleWindowCaptioned(const wchar_t* caption) {
    CaptionSearch search{caption, nullptr};
    EnumWindows(
        [](HWND window, LPARAM context) -> BOOL {
            auto& search = *reinterpret_cast<CaptionSearch*>(context);
            wchar_t text[kCaptionCapacity] = {};
            GetWindowTextW(window, text, kCaptionCapacity);
            if (!IsWindowVisible(window) || std::wcscmp(text, search.caption) != 0) return TRUE;
            search.found = window;
            return FALSE;
        },
        reinterpret_cast<LPARAM>(&search));
    return search.found;
}

// The ASCII argument as narrow text; anything else as "?".
std::string Ascii(const wchar_t* argument) {
    std::string text;
    for (; *argument != 0; ++argument) text += *argument < 0x80 ? char(*argument) : '?';
    return text;
}

// The window, once it is shown; null if it is not shown in time or the launcher ends first.
HWND AwaitWindow(HANDLE launcher, const wchar_t* caption) {
    for (DWORD waited = 0; waited < kPatienceMs; waited += kPollMs) {
        if (HWND window = VisibleWindowCaptioned(caption)) return window;
        if (WaitForSingleObject(launcher, kPollMs) == WAIT_OBJECT_0) return nullptr;
    }
    return nullptr;
}

std::wstring Text(HWND dialog, int id) {
    wchar_t text[kFieldCapacity] = {};
    GetDlgItemTextW(dialog, id, text, kFieldCapacity);
    return text;
}

void Type(HWND dialog, int id, const wchar_t* text) {
    SetDlgItemTextW(dialog, id, text);
}

void Click(HWND dialog, int id) {
    SendMessageW(GetDlgItem(dialog, id), BM_CLICK, 0, 0);
}

bool Expect(const std::wstring& shown, const std::wstring& expected, const char* what) {
    if (shown.rfind(expected, 0) == 0) return true;
    std::fwprintf(stderr, L"%hs: \"%ls\", expected \"%ls\"\n", what, shown.c_str(),
                  expected.c_str());
    return false;
}

// Holding register N of the simulated slave holds N.
bool ReadRegistersThroughWindow(HWND dialog, const wchar_t* port) {
    const NettapControls& id = kNettapControls;
    Type(dialog, id.address, L"127.0.0.1");
    Type(dialog, id.port, port);
    Click(dialog, id.create);
    if (!Expect(Text(dialog, id.returnCode), L"errno = 0 : No error", "modbus_new_tcp")) {
        return false;
    }
    Click(dialog, id.connect);
    if (!Expect(Text(dialog, id.returnCode), L"ret = 0 : No error", "modbus_connect")) {
        return false;
    }
    Type(dialog, id.readStart, L"0");
    Type(dialog, id.readCount, L"10");
    Click(dialog, id.read);
    return Expect(Text(dialog, id.returnCode), L"ret = 10 : No error", "modbus_read_registers") &&
           Expect(Text(dialog, id.readData), L"0000 0001 0002 0003 0004 0005 0006 0007 0008 0009 ",
                  "registers read");
}

}  // namespace

int wmain(int argc, wchar_t* argv[]) {
    const wchar_t* caption =
        argc >= 4 && argc <= 5 ? MasterWindowCaption(Ascii(argv[2]), Ascii(argv[3])) : nullptr;
    if (caption == nullptr) {
        std::fwprintf(stderr, L"usage: %ls LAUNCHER nettap|linetap en|ja [NETTAP_SLAVE_PORT]\n",
                      argv[0]);
        return 2;
    }
    const wchar_t* launcherPath = argv[1];

    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    PROCESS_INFORMATION launcher{};
    if (!CreateProcessW(launcherPath, nullptr, nullptr, nullptr, FALSE, 0, nullptr, nullptr,
                        &startup, &launcher)) {
        std::fwprintf(stderr, L"cannot start %ls: error %lu\n", launcherPath, GetLastError());
        return 1;
    }
    CloseHandle(launcher.hThread);

    bool passed = false;
    if (HWND dialog = AwaitWindow(launcher.hProcess, caption)) {
        passed = argc < 5 || ReadRegistersThroughWindow(dialog, argv[4]);
        PostMessageW(dialog, WM_CLOSE, 0, 0);
    } else {
        std::fwprintf(stderr, L"no window captioned \"%ls\"\n", caption);
    }

    DWORD exitCode = 1;
    if (WaitForSingleObject(launcher.hProcess, kPatienceMs) == WAIT_OBJECT_0) {
        GetExitCodeProcess(launcher.hProcess, &exitCode);
        if (exitCode != 0) std::fwprintf(stderr, L"the launcher ended with %lu\n", exitCode);
    } else {
        std::fwprintf(stderr, L"the program did not end when its window was closed\n");
        TerminateProcess(launcher.hProcess, 1);
    }
    CloseHandle(launcher.hProcess);
    return passed && exitCode == 0 ? 0 : 1;
}
