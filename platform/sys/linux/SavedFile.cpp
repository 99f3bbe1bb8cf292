/*
 * Writes the bytes through a C stream and reports whether all of them got out.
 */
#include "platform/sys/SavedFile.h"

#include <cstdio>

#include "platform/crt/Utf8.h"

bool SaveWholeFile(std::u16string_view path, std::string_view bytes) {
    // The file system takes names as UTF-8.
    std::FILE* file = std::fopen(Utf8FromUtf16(path).c_str(), "wb");
    if (file == nullptr) return false;
    const bool written = std::fwrite(bytes.data(), 1, bytes.size(), file) == bytes.size();
    // fclose writes out what is still buffered, so its failure counts; it comes first so that a
    // short write closes the file too.
    return std::fclose(file) == 0 && written;
}
