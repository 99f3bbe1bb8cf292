#include "Descriptors.h"

// clang-format off
#include <windows.h>
#include <fcntl.h>
#include <io.h>
// clang-format on

#include <cstdio>

// Such a stream is refused by freopen on some run-times (Wine's), so the null device's descriptor
// is set in the stream itself, in msvcrt's FILE, whose members its header gives.
int StreamDescriptor(FILE* stream) {
    const int fd = _fileno(stream);
    if (fd >= 0) return fd;
    const int nowhere = _open("NUL", _O_WRONLY | _O_BINARY);
    if (nowhere < 0) return -1;
    _lock_file(stream);
    stream->_file = nowhere;
    _unlock_file(stream);
    return nowhere;
}

int OpenScratchFile() {
    wchar_t folder[MAX_PATH];
    wchar_t path[MAX_PATH];
    if (GetTempPathW(MAX_PATH, folder) == 0 || GetTempFileNameW(folder, L"out", 0, path) == 0) {
        return -1;
    }
    const HANDLE file =
        CreateFileW(path, GENERIC_READ | GENERIC_WRITE, FILE_SHARE_READ, nullptr, CREATE_ALWAYS,
                    FILE_ATTRIBUTE_TEMPORARY | FILE_FLAG_DELETE_ON_CLOSE, nullptr);
    if (file == INVALID_HANDLE_VALUE) return -1;
    // On success the descriptor owns the handle, so CloseHandle is for failure alone. Binary mode
    // leaves line ends untranslated, so _read can return exactly the length that _lseek reports.
    const int fd = _open_osfhandle(reinterpret_cast<intptr_t>(file), _O_RDWR | _O_BINARY);
    if (fd < 0) CloseHandle(file);
    return fd;
}

bool EmptyFile(int fd) {
    return _chsize(fd, 0) == 0 && _lseek(fd, 0, SEEK_SET) == 0;
}

int Duplicate(int fd) {
    return _dup(fd);
}

void DuplicateOnto(int source, int target) {
    _dup2(source, target);
}

void CloseDescriptor(int fd) {
    _close(fd);
}

std::string ReadWholeFile(int fd) {
    const long length = _lseek(fd, 0, SEEK_END);
    std::string text(length > 0 ? static_cast<std::size_t>(length) : 0, '\0');
    // _read starts at the current position, which measuring the length left at the end.
    if (!text.empty() && (_lseek(fd, 0, SEEK_SET) != 0 ||
                          _read(fd, text.data(), static_cast<unsigned>(length)) != length)) {
        text.clear();
    }
    return text;
}
