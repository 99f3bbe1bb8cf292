// The Windows launcher of a program: nettap.exe starts nettap-ja.exe beside it when the user's
// UI language is Japanese and nettap-en.exe otherwise, as the Linux launchers do by locale;
// linetap.exe likewise. It waits for the program and ends with its exit code, so whoever
// started the launcher sees the program's run as its own.

#include <windows.h>

#include <string>

namespace {

// The full path of this launcher, however long.
std::wstring LauncherPath() {
    std::wstring path(MAX_PATH, L'\0');
    for (;;) {
        const DWORD length =
            GetModuleFileNameW(nullptr, path.data(), static_cast<DWORD>(path.size()));
        if (length == 0) return {};
        if (length < path.size()) {
            path.resize(length);
            return path;
        }
        path.resize(path.size() * 2);
    }
}

// "...\nettap.exe" names its builds "...\nettap-en.exe" and "...\nettap-ja.exe".
std::wstring BuildPath(const std::wstring& launcher, bool japanese) {
    return launcher.substr(0, launcher.rfind(L'.')) + (japanese ? L"-ja.exe" : L"-en.exe");
}

}  // namespace

int WINAPI WinMain(HINSTANCE, HINSTANCE, LPSTR, int) {
    const bool japanese = PRIMARYLANGID(GetUserDefaultUILanguage()) == LANG_JAPANESE;
    const std::wstring program = BuildPath(LauncherPath(), japanese);

    // The program shows itself as the launcher was asked to (a shortcut's "Run: Minimized");
    // nothing else of the launcher's start-up passes on, its handles stay its own.
    STARTUPINFOW launcher{};
    GetStartupInfoW(&launcher);
    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    startup.dwFlags = launcher.dwFlags & STARTF_USESHOWWINDOW;
    startup.wShowWindow = launcher.wShowWindow;
    // The program takes no arguments: its command line is its name alone, quoted, as the
    // folder's name has blanks.
    std::wstring commandLine = L"\"" + program + L"\"";
    PROCESS_INFORMATION process{};
    if (!CreateProcessW(program.c_str(), commandLine.data(), nullptr, nullptr, FALSE, 0, nullptr,
                        nullptr, &startup, &process)) {
        return static_cast<int>(GetLastError());
    }
    CloseHandle(process.hThread);
    WaitForSingleObject(process.hProcess, INFINITE);
    DWORD exitCode = 0;
    GetExitCodeProcess(process.hProcess, &exitCode);
    CloseHandle(process.hProcess);
    return static_cast<int>(exitCode);
}
