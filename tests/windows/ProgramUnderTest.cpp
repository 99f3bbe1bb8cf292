/*
 * Starts a program as a separate process, finds its window by caption and drives it with window
 * messages. The constructor stores the process and its window, the other members reach controls of
 * that window by ID, and the destructor closes the program and releases the handles. Sent messages
 * return once the program has handled them; posted ones go through its message queue and return at
 * once, so a test must wait for their effect. The waits poll until a deadline and leave it to the
 * caller to check what came back.
 */
#include "ProgramUnderTest.h"

#include <windows.h>
// After <windows.h>, which it needs.
#include <tlhelp32.h>

#include <chrono>
#include <thread>

namespace {

// Generous: a loaded machine starts Wine processes slowly.
constexpr auto kWindowWait = std::chrono::seconds(60);
constexpr DWORD kExitWaitMilliseconds = 30000;

// Passed through EnumWindows as its LPARAM: the first two members are what to look for, found is
// the answer. The caption is borrowed and must outlive the enumeration.
struct Search {
    DWORD processId;
    const std::wstring* caption;
    HWND found;
};

// The process that started processId, or 0.
DWORD ParentOf(DWORD processId) {
    const HANDLE snapshot = CreateToolhelp32Snapshot(TH32CS_SNAPPROCESS, 0);
    PROCESSENTRY32W entry{};
    // Process32FirstW fails unless dwSize is set beforehand.
    entry.dwSize = sizeof entry;
    DWORD parent = 0;
    for (BOOL more = Process32FirstW(snapshot, &entry); more && parent == 0;
         more = Process32NextW(snapshot, &entry)) {
        if (entry.th32ProcessID == processId) parent = entry.th32ParentProcessID;
    }
    CloseHandle(snapshot);
    return parent;
}

// Returning TRUE goes on to the next window and FALSE ends the enumeration, so the first match is
// kept. The cheap checks come first, since ParentOf takes a snapshot of all processes.
BOOL CALLBACK MatchWindow(HWND window, LPARAM parameter) {
    auto* search = reinterpret_cast<Search*>(parameter);
    if (!IsWindowVisible(window) || WindowText(window) != *search->caption) return TRUE;
    // The program's own window, or that of the program it started, as a launcher does.
    DWORD processId = 0;
    GetWindowThreadProcessId(window, &processId);
    if (processId != search->processId && ParentOf(processId) != search->processId) return TRUE;
    search->found = window;
    return FALSE;
}

}  // namespace

// WM_GETTEXT is sent because GetWindowTextW does not fetch a control's text from another process.
// The buffer cuts the text at 1023 characters; DialogItemText is for longer ones.
std::wstring WindowText(HWND window) {
    wchar_t text[1024] = {};
    SendMessageW(window, WM_GETTEXT, std::size(text), reinterpret_cast<LPARAM>(text));
    return text;
}

std::wstring DialogItemText(HWND dialog, int id) {
    constexpr std::size_t kCapacity = 1 << 16;  // more than any test's rows
    std::wstring text(kCapacity, L'\0');
    const LRESULT length = SendMessageW(GetDlgItem(dialog, id), WM_GETTEXT, kCapacity,
                                        reinterpret_cast<LPARAM>(text.data()));
    // Cut to the length the control reported, or the string would keep its padding of zeros and
    // compare unequal to any expected text.
    text.resize(length > 0 ? static_cast<std::size_t>(length) : 0);
    return text;
}

// Returns the last reading even when the deadline passes, so a caller must still check that part
// is in it, and a failed test can show what was there instead.
std::wstring WaitForDialogItemTextHolding(HWND dialog, int id, const std::wstring& part) {
    std::wstring now = DialogItemText(dialog, id);
    for (const auto deadline = std::chrono::steady_clock::now() + kWindowWait;
         now.find(part) == std::wstring::npos && std::chrono::steady_clock::now() < deadline;
         now = DialogItemText(dialog, id)) {
        Sleep(20);
    }
    return now;
}

HWND OwnerOf(HWND window) {
    return GetWindow(window, GW_OWNER);
}

bool IsShown(HWND window) {
    return IsWindowVisible(window) != FALSE;
}

// The first child that answers LB_GETCOUNT with something other than LB_ERR decides; an empty list
// gives 0, not -1.
int ListEntries(HWND popup) {
    for (HWND child = GetWindow(popup, GW_CHILD); child != nullptr;
         child = GetWindow(child, GW_HWNDNEXT)) {
        const LRESULT count = SendMessageW(child, LB_GETCOUNT, 0, 0);
        if (count != LB_ERR) return static_cast<int>(count);
    }
    return -1;
}

ProgramUnderTest::ProgramUnderTest(const std::wstring& exe, const std::wstring& caption,
                                   StandardHandles handles, const std::wstring& desktop) {
    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    std::wstring desktopName = desktop;
    if (!desktopName.empty()) startup.lpDesktop = desktopName.data();
    // Null handles, named as such: the C run-time then finds its streams lead nowhere.
    if (handles == StandardHandles::None) startup.dwFlags = STARTF_USESTDHANDLES;
    // The quotes keep a path with spaces as one argument. CreateProcessW may write into its
    // command line, so it gets a buffer of its own rather than a constant.
    std::wstring commandLine = L"\"" + exe + L"\"";
    PROCESS_INFORMATION process{};
    if (!CreateProcessW(exe.c_str(), commandLine.data(), nullptr, nullptr, FALSE, 0, nullptr,
                        nullptr, &startup, &process)) {
        // process_ and window_ stay null, which tests see through Window(), and the destructor
        // then has nothing to do.
        return;
    }
    process_ = process.hProcess;
    thread_ = process.hThread;
    processId_ = process.dwProcessId;
    window_ = WaitForWindow(caption);
}

HWND ProgramUnderTest::WaitForWindow(const std::wstring& caption) const {
    const auto deadline = std::chrono::steady_clock::now() + kWindowWait;
    while (process_ != nullptr && std::chrono::steady_clock::now() < deadline) {
        Search search{processId_, &caption, nullptr};
        EnumWindows(&MatchWindow, reinterpret_cast<LPARAM>(&search));
        if (search.found != nullptr) return search.found;
        // This is also the pause between two searches: up to 50 ms, cut short when the process
        // exits, as no window is expected after that. A launcher must therefore outlive the start
        // of its program's window.
        if (WaitForSingleObject(process_, 50) == WAIT_OBJECT_0) break;
    }
    return nullptr;
}

ProgramUnderTest::~ProgramUnderTest() {
    if (process_ == nullptr) return;
    // The close box ends the master window, and with it the program.
    if (window_ != nullptr) PostMessageW(window_, WM_SYSCOMMAND, SC_CLOSE, 0);
    // A program that has not ended 30 seconds after the close request is terminated, so that it
    // cannot linger into later tests. TerminateProcess only starts the ending, hence the second
    // wait.
    if (WaitForSingleObject(process_, kExitWaitMilliseconds) != WAIT_OBJECT_0) {
        TerminateProcess(process_, 1);
        WaitForSingleObject(process_, kExitWaitMilliseconds);
    }
    CloseHandle(thread_);
    CloseHandle(process_);
}

std::wstring ProgramUnderTest::Text(int id) const {
    return WindowText(GetDlgItem(window_, id));
}

std::wstring ProgramUnderTest::WaitForText(int id, const std::wstring& text) const {
    return WaitForText(
        id, [](const std::wstring& now, const std::wstring& wanted) { return now == wanted; },
        text);
}

std::wstring ProgramUnderTest::WaitForTextOtherThan(int id, const std::wstring& text) const {
    return WaitForText(
        id, [](const std::wstring& now, const std::wstring& left) { return now != left; }, text);
}

// The loop behind both public waits, which differ just in done. Their lambdas capture nothing, so
// they convert to plain function pointers, and the text to compare with is passed along.
std::wstring ProgramUnderTest::WaitForText(int id,
                                           bool (*done)(const std::wstring& now,
                                                        const std::wstring& text),
                                           const std::wstring& text) const {
    std::wstring now = Text(id);
    for (const auto deadline = std::chrono::steady_clock::now() + kWindowWait;
         !done(now, text) && std::chrono::steady_clock::now() < deadline; now = Text(id)) {
        Sleep(20);
    }
    return now;
}

void ProgramUnderTest::Type(int id, const std::wstring& text) const {
    SendMessageW(GetDlgItem(window_, id), WM_SETTEXT, 0, reinterpret_cast<LPARAM>(text.c_str()));
}

// Sent, not posted: the click's handler has run when this returns, so its results can be read at
// once. A handler that opens a modal dialog would hold the test here until that dialog closes.
void ProgramUnderTest::Click(int id) const {
    SendMessageW(GetDlgItem(window_, id), BM_CLICK, 0, 0);
}

void ProgramUnderTest::PostSystemCommand(unsigned command) const {
    PostMessageW(window_, WM_SYSCOMMAND, command, 0);
}

void ProgramUnderTest::Focus(int id) const {
    // TRUE says that the WPARAM is a control's handle and not a direction. The dialog moves the
    // focus itself, as SetFocus does not reach a window of another process's thread.
    SendMessageW(window_, WM_NEXTDLGCTL, reinterpret_cast<WPARAM>(GetDlgItem(window_, id)), TRUE);
}

void ProgramUnderTest::TypeKeys(int id, const std::wstring& characters) const {
    for (const wchar_t character : characters) {
        PostMessageW(GetDlgItem(window_, id), WM_CHAR, character, 1);
    }
}

void ProgramUnderTest::PressKey(int id, Key key) const {
    // In the order of the enumerators of Key, whose value is the index; a new key must be added to
    // both.
    constexpr UINT kVirtualKeys[] = {VK_DOWN, VK_RETURN, VK_ESCAPE};
    const UINT virtualKey = kVirtualKeys[static_cast<int>(key)];
    const HWND control = GetDlgItem(window_, id);
    // Bits 16 to 23 of a key message hold the scan code and the low word the repeat count of 1.
    // Key up also sets bits 30 and 31, for a key that was down and is now released: Escape, with
    // scan code 1, gives 0x00010001 and then 0xC0010001.
    const LPARAM scanCode = static_cast<LPARAM>(MapVirtualKeyW(virtualKey, MAPVK_VK_TO_VSC)) << 16;
    PostMessageW(control, WM_KEYDOWN, virtualKey, scanCode | 1);
    PostMessageW(control, WM_KEYUP, virtualKey, scanCode | 0xC0000001);
}

namespace {

bool WorkAreaOf(HWND window, RECT& area) {
    MONITORINFO monitor{};
    monitor.cbSize = sizeof monitor;
    if (!GetMonitorInfoW(MonitorFromWindow(window, MONITOR_DEFAULTTONEAREST), &monitor)) {
        return false;
    }
    area = monitor.rcWork;
    return true;
}

}  // namespace

bool ProgramUnderTest::WithinWorkArea() const {
    RECT area{};
    RECT box{};
    // Both rectangles are in screen coordinates, and touching an edge still counts as within. If
    // either cannot be had, the answer is false.
    return WorkAreaOf(window_, area) && GetWindowRect(window_, &box) && box.left >= area.left &&
           box.top >= area.top && box.right <= area.right && box.bottom <= area.bottom;
}

int ProgramUnderTest::WorkAreaHeight() const {
    RECT area{};
    return WorkAreaOf(window_, area) ? area.bottom - area.top : 0;
}

bool ProgramUnderTest::ControlShown(int id) const {
    RECT client{};
    RECT place{};
    GetClientRect(window_, &client);
    GetWindowRect(GetDlgItem(window_, id), &place);
    // Turns the control's screen rectangle into client coordinates, as two points, to compare with
    // the client area, whose left and top are 0. A control scrolled out above has a negative top
    // and so is not shown.
    MapWindowPoints(nullptr, window_, reinterpret_cast<POINT*>(&place), 2);
    return place.left >= 0 && place.top >= 0 && place.right <= client.right &&
           place.bottom <= client.bottom;
}

bool ProgramUnderTest::HasVerticalScrollBar() const {
    return (GetWindowLongW(window_, GWL_STYLE) & WS_VSCROLL) != 0;
}

void ProgramUnderTest::ScrollVertically(ScrollTo where) const {
    SendMessageW(window_, WM_VSCROLL, where == ScrollTo::Top ? SB_TOP : SB_BOTTOM, 0);
}

bool OnDesktopOfSize(const std::wstring& name, int width, int height,
                     const std::function<void()>& body) {
    const std::wstring size = std::to_wstring(width) + L"x" + std::to_wstring(height);
    // The size, such as 800x600, must be in the registry before the desktop is created and used.
    // The byte count includes the terminating zero, as REG_SZ asks.
    if (RegSetKeyValueW(HKEY_CURRENT_USER, L"Software\\Wine\\Explorer\\Desktops", name.c_str(),
                        REG_SZ, size.c_str(),
                        static_cast<DWORD>((size.size() + 1) * sizeof(wchar_t))) != ERROR_SUCCESS) {
        return false;
    }
    const HDESK desktop = CreateDesktopW(name.c_str(), nullptr, nullptr, 0, GENERIC_ALL, nullptr);
    if (desktop == nullptr) return false;
    bool moved = false;
    // A new thread has no window or hook yet, so it may move onto another desktop.
    std::thread([&] {
        moved = SetThreadDesktop(desktop) != FALSE;
        // Skipped when the thread could not move, so body never runs on the wrong desktop. Joining
        // at once lets moved be read without a lock and keeps the desktop open until body is done.
        if (moved) body();
    }).join();
    CloseDesktop(desktop);
    return moved;
}

bool ProgramUnderTest::WaitUntilHidden(HWND window) const {
    const auto deadline = std::chrono::steady_clock::now() + kWindowWait;
    while (IsWindowVisible(window) && std::chrono::steady_clock::now() < deadline) Sleep(20);
    // Read afresh, so a window hidden just at the deadline still counts.
    return !IsWindowVisible(window);
}
