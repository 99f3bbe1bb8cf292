/*
 * Implements the slave's system calls with Winsock and console control events. Sockets are passed
 * around as int descriptors, with INVALID_SOCKET turned into -1, and failures leave their reason
 * in the thread's last error for SystemError to read. Listen makes Winsock ready before the first
 * socket, and MakeWakePair builds on Listen and Accept. Ctrl+C reaches the waiting main thread
 * through one shared event.
 */
#include "tools/slave/SystemCalls.h"

#include <winsock2.h>
#include <ws2tcpip.h>

#include <cstdint>

#include "tools/slave/SocketAddress.h"

namespace {

// Created by HoldInterrupts, set by the console handler and awaited by WaitForInterrupt, so
// HoldInterrupts has to run first.
HANDLE interrupted = nullptr;

// Windows sockets are ready once per process, before the first socket.
bool SocketsReady() {
    // A static local is initialised once even when threads race, and later calls get the first
    // result, a failure included.
    static const bool ready = [] {
        WSADATA data;
        return WSAStartup(MAKEWORD(2, 2), &data) == 0;
    }();
    return ready;
}

int Descriptor(SOCKET socket) {
    return socket == INVALID_SOCKET ? -1 : static_cast<int>(socket);
}

}  // namespace

namespace os {

std::string SystemError(const std::string& what) {
    char text[256] = {};
    // Winsock's errors are found by GetLastError too, so one function serves sockets and other
    // calls. When no text is found the length is 0 and the reason stays empty.
    const DWORD length = FormatMessageA(FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS,
                                        nullptr, GetLastError(), 0, text, sizeof text, nullptr);
    std::string reason(text, length);
    while (!reason.empty() && (reason.back() == '\n' || reason.back() == '\r')) reason.pop_back();
    return what + ": " + reason;
}

bool IsLoopback(const std::string& address) {
    return IsLoopbackAddress(address);
}

int Listen(const std::string& address, int port, int* boundPort) {
    if (!SocketsReady()) return -1;
    sockaddr_storage bound{};
    auto length = static_cast<int>(SocketAddress(address, port, &bound));
    int listener = Descriptor(socket(bound.ss_family, SOCK_STREAM, 0));
    if (listener == -1 || bind(listener, reinterpret_cast<sockaddr*>(&bound), length) != 0 ||
        listen(listener, SOMAXCONN) != 0 ||
        getsockname(listener, reinterpret_cast<sockaddr*>(&bound), &length) != 0) {
        // Closing the socket may replace the last error, which the caller still needs for its
        // message.
        const DWORD reason = GetLastError();
        Close(listener);
        SetLastError(reason);
        return -1;
    }
    *boundPort = PortOf(bound);
    return listener;
}

int Accept(int listener) {
    return Descriptor(accept(listener, nullptr, nullptr));
}

const bool kHasPseudoTerminals = false;

bool OpenRawPseudoTerminal(int*, int*, std::string*) {
    // Gives SystemError a reason to print, as a failed system call would.
    SetLastError(ERROR_NOT_SUPPORTED);
    return false;
}

// Windows waits on sockets only: the pair is a loopback connection.
bool MakeWakePair(int ends[2]) {
    int port = 0;
    int listener = Listen("127.0.0.1", 0, &port);
    if (listener == -1) return false;
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(static_cast<std::uint16_t>(port));
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    ends[1] = Descriptor(socket(AF_INET, SOCK_STREAM, 0));
    // The listener's backlog completes the connection before Accept is called, so one thread can
    // make both ends in turn.
    if (ends[1] == -1 ||
        connect(ends[1], reinterpret_cast<sockaddr*>(&address), sizeof address) != 0) {
        Close(ends[1]);
        Close(listener);
        return false;
    }
    ends[0] = Accept(listener);
    // One connection is all the pair needs; the accepted socket lives on without its listener.
    Close(listener);
    if (ends[0] == -1) Close(ends[1]);
    return ends[0] != -1;
}

void Wake(int end) {
    const char wake = 1;
    send(end, &wake, 1, 0);
}

int WaitForInput(std::vector<WatchedDescriptor>& watched, int timeoutMs) {
    std::vector<WSAPOLLFD> fds;
    for (const WatchedDescriptor& descriptor : watched) {
        fds.push_back({static_cast<SOCKET>(descriptor.fd), POLLRDNORM, 0});
    }
    const int ready = WSAPoll(fds.data(), static_cast<ULONG>(fds.size()), timeoutMs);
    // Any event counts, a hang-up or an error included, so a closed connection is reported to its
    // reader as well.
    for (std::size_t i = 0; i < fds.size(); ++i) watched[i].readable = fds[i].revents != 0;
    return ready == SOCKET_ERROR ? -1 : ready;
}

void Close(int& fd) {
    if (fd != -1) closesocket(static_cast<SOCKET>(fd));
    fd = -1;
}

void HoldInterrupts() {
    // A manual-reset event stays set, so a Ctrl+C that comes before WaitForInterrupt is not lost.
    // It must exist before the handler that sets it is installed.
    interrupted = CreateEventW(nullptr, TRUE, FALSE, nullptr);
    SetConsoleCtrlHandler(
        [](DWORD) -> BOOL {
            // The system runs this handler on a thread of its own. Returning TRUE for Ctrl+C keeps
            // the default handler from ending the process, so main can return normally.
            SetEvent(interrupted);
            return TRUE;
        },
        TRUE);
}

void WaitForInterrupt() {
    WaitForSingleObject(interrupted, INFINITE);
}

}  // namespace os
