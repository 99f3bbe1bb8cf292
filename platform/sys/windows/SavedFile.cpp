/*
 * Writes the bytes through the run-time's wide-character open, so the path needs no conversion to
 * UTF-8.
 */
#include "platform/sys/SavedFile.h"

#include <cstdio>
#include <string>

bool SaveWholeFile(std::u16string_view path, std::string_view bytes) {
    // wchar_t has 16 bits on Windows, so UTF-16 units, surrogates included, are copied one to one.
    const std::wstring name(path.begin(), path.end());
    std::FILE* file = _wfopen(name.c_str(), L"wb");
    if (file == nullptr) return false;
    const bool written = std::fwrite(bytes.data(), 1, bytes.size(), file) == bytes.size();
    return std::fclose(file) == 0 && written;
}
