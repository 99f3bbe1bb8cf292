/*
 * Reads a list view that belongs to another process by sending it messages whose item structure
 * and text buffer lie in that process's memory. ListViewRowCount and ListViewCell each take one
 * reading, and the two waiting functions repeat such readings every 20 ms until the wanted text
 * appears or the deadline passes. Nothing is kept between calls, so rows may change between one
 * reading and the next.
 */
#include "ListViewText.h"

// clang-format off
#include <windows.h>
#include <commctrl.h>  // needs <windows.h> before it
// clang-format on

#include <chrono>

namespace {

constexpr auto kListWait = std::chrono::seconds(60);
// More than any cell a test reads: a full read's frame.
constexpr std::size_t kCellCapacity = 4096;

}  // namespace

int ListViewRowCount(HWND dialog, int id) {
    return static_cast<int>(SendMessageW(GetDlgItem(dialog, id), LVM_GETITEMCOUNT, 0, 0));
}

std::wstring ListViewCell(HWND dialog, int id, int row, int column) {
    const HWND list = GetDlgItem(dialog, id);
    DWORD processId = 0;
    GetWindowThreadProcessId(list, &processId);
    HANDLE process =
        OpenProcess(PROCESS_VM_OPERATION | PROCESS_VM_READ | PROCESS_VM_WRITE, FALSE, processId);
    if (process == nullptr) return {};
    const std::size_t textBytes = kCellCapacity * sizeof(wchar_t);
    // One block holds the LVITEMW and, straight after it, the text, both at addresses of the other
    // process. The structure has this build's layout, so both processes need the same pointer
    // size.
    auto* remote = static_cast<char*>(
        VirtualAllocEx(process, nullptr, sizeof(LVITEMW) + textBytes, MEM_COMMIT, PAGE_READWRITE));
    std::wstring text;
    if (remote != nullptr) {
        LVITEMW item{};
        item.iSubItem = column;
        item.pszText = reinterpret_cast<wchar_t*>(remote + sizeof(LVITEMW));
        item.cchTextMax = static_cast<int>(kCellCapacity);
        WriteProcessMemory(process, remote, &item, sizeof item, nullptr);
        // The reply counts the characters copied without the terminator, so just those are read
        // back.
        const auto length = static_cast<std::size_t>(
            SendMessageW(list, LVM_GETITEMTEXTW, row, reinterpret_cast<LPARAM>(remote)));
        text.resize(length);
        ReadProcessMemory(process, remote + sizeof(LVITEMW), text.data(), length * sizeof(wchar_t),
                          nullptr);
        VirtualFreeEx(process, remote, 0, MEM_RELEASE);
    }
    CloseHandle(process);
    return text;
}

int WaitForRowWithCell(HWND dialog, int id, int column, const std::wstring& text) {
    const auto row = [&] {
        // Searched from the last row up: of several matching rows, the lowest in the list is
        // returned.
        for (int at = ListViewRowCount(dialog, id) - 1; at >= 0; --at) {
            if (ListViewCell(dialog, id, at, column) == text) return at;
        }
        return -1;
    };
    int found = row();
    for (const auto deadline = std::chrono::steady_clock::now() + kListWait;
         found < 0 && std::chrono::steady_clock::now() < deadline; found = row()) {
        Sleep(20);
    }
    return found;
}

bool WaitForLastRowCell(HWND dialog, int id, int column, const std::wstring& text) {
    const auto holds = [&] {
        const int rows = ListViewRowCount(dialog, id);
        return rows > 0 && ListViewCell(dialog, id, rows - 1, column) == text;
    };
    for (const auto deadline = std::chrono::steady_clock::now() + kListWait;
         !holds() && std::chrono::steady_clock::now() < deadline;) {
        Sleep(20);
    }
    return holds();
}
