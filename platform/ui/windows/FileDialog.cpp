// The Win32 back end's dialog for naming a file to save: the system's own.

#include "BackEnd.h"

// clang-format off
#include <windows.h>
#include <commdlg.h>  // needs <windows.h> before it
// clang-format on

#include <string>

namespace {

// A long path's worth of characters.
constexpr DWORD kPathCapacity = 32768;

}  // namespace

namespace backend {

std::u16string SaveFileName(NativeWindow* owner, const SaveFileQuestion& question) {
    // "Name\0patterns\0...\0\0", as the system takes it.
    std::wstring filter;
    for (const auto& [name, patterns] : question.filters) {
        filter.append(name.begin(), name.end());
        filter += L'\0';
        filter.append(patterns.begin(), patterns.end());
        filter += L'\0';
    }
    filter += L'\0';
    std::wstring path(kPathCapacity, L'\0');
    question.fileName.copy(reinterpret_cast<char16_t*>(path.data()), kPathCapacity - 1);
    const std::wstring extension(question.defaultExtension.begin(),
                                 question.defaultExtension.end());
    OPENFILENAMEW asked{};
    asked.lStructSize = sizeof asked;
    asked.hwndOwner = reinterpret_cast<HWND>(owner);
    asked.lpstrFilter = question.filters.empty() ? nullptr : filter.c_str();
    asked.lpstrFile = path.data();
    asked.nMaxFile = kPathCapacity;
    asked.lpstrDefExt = extension.empty() ? nullptr : extension.c_str();
    // The name goes into no list of recent documents, and the program's folder stays its own.
    asked.Flags = OFN_EXPLORER | OFN_PATHMUSTEXIST | OFN_NOCHANGEDIR | OFN_DONTADDTORECENT |
                  (question.askBeforeReplacing ? OFN_OVERWRITEPROMPT : 0);
    if (!GetSaveFileNameW(&asked)) return {};
    path.resize(wcslen(path.c_str()));
    return {path.begin(), path.end()};
}

}  // namespace backend
