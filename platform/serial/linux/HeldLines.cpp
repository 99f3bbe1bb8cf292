#include "HeldLines.h"

#include <asm/termbits.h>
#include <sys/ioctl.h>
#include <sys/select.h>

#include <atomic>
#include <csignal>
#include <cstdlib>

namespace {

// Each held line costs two descriptors, and the process keeps its descriptors below FD_SETSIZE.
constexpr int kHeldLinesCapacity = FD_SETSIZE / 2;
constexpr int kEndingSignals[] = {SIGTERM, SIGINT, SIGHUP, SIGQUIT};

// Lock-free, as the signal handler reads them at any moment; only the window's thread writes.
struct HeldLine {
    std::atomic<int> claimFd{-1};
    std::atomic<int> libraryFd{-1};
};

HeldLine heldLines[kHeldLinesCapacity];

void LeaveExclusiveMode() {
    for (const HeldLine& line : heldLines) {
        const int fd = line.claimFd.load();
        if (fd != -1) ioctl(fd, TIOCNXCL);
    }
}

void LeaveExclusiveModeAndEnd(int signal) {
    LeaveExclusiveMode();
    raise(signal);  // the default action, restored on entry, follows once this returns
}

// At a normal exit, and on each of the signals whose default action would end the process; a
// signal that the process ignores, or that another handler takes, is left as it is.
void LeaveExclusiveModeWhenEnding() {
    std::atexit(LeaveExclusiveMode);
    for (const int signal : kEndingSignals) {
        struct sigaction current {};
        if (sigaction(signal, nullptr, &current) == -1 || current.sa_handler != SIG_DFL) continue;
        struct sigaction ending {};
        ending.sa_handler = LeaveExclusiveModeAndEnd;
        ending.sa_flags = SA_RESETHAND;
        sigemptyset(&ending.sa_mask);
        sigaction(signal, &ending, nullptr);
    }
}

HeldLine* FindFree() {
    for (HeldLine& line : heldLines) {
        if (line.claimFd.load() == -1 && line.libraryFd.load() == -1) return &line;
    }
    return nullptr;
}

HeldLine* FindByLibraryFd(int libraryFd) {
    for (HeldLine& line : heldLines) {
        if (line.claimFd.load() != -1 && line.libraryFd.load() == libraryFd) return &line;
    }
    return nullptr;
}

}  // namespace

bool HoldLine(int claimFd) {
    static bool endingsHandled = false;
    if (!endingsHandled) {
        LeaveExclusiveModeWhenEnding();
        endingsHandled = true;
    }
    HeldLine* free = FindFree();
    if (free == nullptr) return false;
    free->claimFd.store(claimFd);
    return true;
}

void BindHeldLine(int libraryFd) {
    if (HeldLine* line = FindByLibraryFd(-1)) line->libraryFd.store(libraryFd);
}

int LetGoHeldLine(int libraryFd) {
    HeldLine* line = FindByLibraryFd(libraryFd);
    if (line == nullptr) return -1;
    const int claimFd = line->claimFd.exchange(-1);
    line->libraryFd.store(-1);
    return claimFd;
}
