/*
 * Implements the slave's system calls with POSIX sockets, poll, openpty and signal masks. Failures
 * come back as -1 or false with the reason left in errno, which SystemError turns into text, so a
 * caller must ask for it before making another call. HoldInterrupts and WaitForInterrupt work as a
 * pair on the same signal set: one blocks the signals, the other collects them.
 */
#include "tools/slave/SystemCalls.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <poll.h>
#include <pty.h>
#include <signal.h>
#include <sys/socket.h>
#include <termios.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <cstring>

#include "tools/slave/SocketAddress.h"

namespace {

sigset_t InterruptSignals() {
    sigset_t signals;
    sigemptyset(&signals);
    sigaddset(&signals, SIGINT);
    sigaddset(&signals, SIGTERM);
    return signals;
}

}  // namespace

namespace os {

std::string SystemError(const std::string& what) {
    return what + ": " + std::strerror(errno);
}

bool IsLoopback(const std::string& address) {
    return IsLoopbackAddress(address);
}

int Listen(const std::string& address, int port, int* boundPort) {
    sockaddr_storage bound{};
    auto length = static_cast<socklen_t>(SocketAddress(address, port, &bound));
    const int on = 1;
    int listener = socket(bound.ss_family, SOCK_STREAM | SOCK_CLOEXEC, 0);
    // SO_REUSEADDR lets a restarted slave bind its port while old connections are still in
    // TIME_WAIT. With port 0 the kernel picks the port at bind, and getsockname writes it back
    // into bound.
    if (listener == -1 || setsockopt(listener, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on) == -1 ||
        bind(listener, reinterpret_cast<sockaddr*>(&bound), length) == -1 ||
        listen(listener, SOMAXCONN) == -1 ||
        getsockname(listener, reinterpret_cast<sockaddr*>(&bound), &length) == -1) {
        // Closing may overwrite errno, which the caller still needs for its message.
        const int reason = errno;
        Close(listener);
        errno = reason;
        return -1;
    }
    *boundPort = PortOf(bound);
    return listener;
}

int Accept(int listener) {
    return accept4(listener, nullptr, nullptr, SOCK_CLOEXEC);
}

const bool kHasPseudoTerminals = true;

bool OpenRawPseudoTerminal(int* line, int* device, std::string* devicePath) {
    char name[256] = {};
    if (openpty(line, device, name, nullptr, nullptr) == -1) return false;
    // Raw from the start, so that nothing is echoed before a master opens the device.
    termios settings{};
    // cfmakeraw changes only some of the flags, so it needs the current settings to start from.
    tcgetattr(*device, &settings);
    cfmakeraw(&settings);
    tcsetattr(*device, TCSANOW, &settings);
    *devicePath = name;
    return true;
}

bool MakeWakePair(int ends[2]) {
    return pipe2(ends, O_CLOEXEC) == 0;
}

void Wake(int end) {
    const char wake = 1;
    (void)!write(end, &wake, 1);
}

int WaitForInput(std::vector<WatchedDescriptor>& watched, int timeoutMs) {
    std::vector<pollfd> fds;
    for (const WatchedDescriptor& descriptor : watched) fds.push_back({descriptor.fd, POLLIN, 0});
    int ready;
    // A signal that interrupts poll is no failure; the wait starts again with the full timeout.
    while ((ready = poll(fds.data(), fds.size(), timeoutMs)) == -1 && errno == EINTR) {
    }
    // Any event counts, POLLHUP and POLLERR included, so a closed connection is also reported and
    // its reader finds the end.
    for (std::size_t i = 0; i < fds.size(); ++i) watched[i].readable = fds[i].revents != 0;
    return ready;
}

void Close(int& fd) {
    if (fd != -1) close(fd);
    fd = -1;
}

void HoldInterrupts() {
    // Signals are taken by sigwait alone, so the serving thread never sees them.
    const sigset_t signals = InterruptSignals();
    // A new thread inherits its creator's mask, hence the need to block before the first one
    // starts.
    pthread_sigmask(SIG_BLOCK, &signals, nullptr);
}

void WaitForInterrupt() {
    const sigset_t signals = InterruptSignals();
    int received = 0;
    // A signal that came after HoldInterrupts is still pending, so this returns at once.
    sigwait(&signals, &received);
}

}  // namespace os
