/*
 * Gives output capture its descriptor calls on Linux, with a file in memory as scratch space.
 */
#include "platform/sys/Descriptors.h"

#include <fcntl.h>
#include <sys/mman.h>
#include <unistd.h>

int OpenScratchFile() {
    return memfd_create("output-capture", MFD_CLOEXEC);
}

bool EmptyFile(int fd) {
    return ftruncate(fd, 0) == 0 && lseek(fd, 0, SEEK_SET) == 0;
}

int Duplicate(int fd) {
    // The copy closes on exec, so a program started meanwhile does not inherit it.
    return fcntl(fd, F_DUPFD_CLOEXEC, 0);
}

void DuplicateOnto(int source, int target) {
    dup2(source, target);
}

void CloseDescriptor(int fd) {
    close(fd);
}

std::string ReadWholeFile(int fd) {
    const off_t length = lseek(fd, 0, SEEK_END);
    std::string text(length > 0 ? static_cast<std::size_t>(length) : 0, '\0');
    // A short or failed read gives an empty string, not part of the text.
    if (!text.empty() && pread(fd, text.data(), text.size(), 0) != length) text.clear();
    return text;
}
