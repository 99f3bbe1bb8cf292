/*
 * Opens either a loopback TCP listener or a pseudo-terminal pair, then runs one thread that polls
 * it and hands each descriptor with input to the caller's answer function. A factory makes the
 * descriptors and the stop pipe first; Start then launches Serve, which loops on WaitReadable.
 * Stop writes to the pipe, joins the thread and only then closes what the thread was polling.
 * Whether listenSocket_ is -1 decides between line and TCP mode throughout.
 */
#include "LoopbackTransport.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <pty.h>
#include <sys/socket.h>
#include <termios.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstring>

namespace {

std::string SystemError(const std::string& what) {
    return what + ": " + std::strerror(errno);
}

// Resetting to -1 makes a second close do nothing, which lets the destructor follow an explicit
// Stop; in Serve the -1 also marks a client entry for removal.
void CloseIfOpen(int& fd) {
    if (fd != -1) close(fd);
    fd = -1;
}

}  // namespace

std::unique_ptr<LoopbackTransport> LoopbackTransport::ListenTcp(const std::string& address,
                                                                int port, std::string* error) {
    sockaddr_in bound{};
    bound.sin_family = AF_INET;
    bound.sin_port = htons(static_cast<std::uint16_t>(port));
    if (inet_pton(AF_INET, address.c_str(), &bound.sin_addr) != 1 ||
        ntohl(bound.sin_addr.s_addr) >> 24 != IN_LOOPBACKNET) {
        *error = address + " is not a loopback address; a simulated slave listens on no other";
        return nullptr;
    }
    // Owned from here on, so each early return runs the destructor, which closes whatever was
    // opened so far.
    std::unique_ptr<LoopbackTransport> transport(new LoopbackTransport);
    const int on = 1;
    socklen_t length = sizeof bound;
    transport->listenSocket_ = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (transport->listenSocket_ == -1 ||
        setsockopt(transport->listenSocket_, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on) == -1 ||
        bind(transport->listenSocket_, reinterpret_cast<sockaddr*>(&bound), length) == -1 ||
        listen(transport->listenSocket_, SOMAXCONN) == -1 ||
        getsockname(transport->listenSocket_, reinterpret_cast<sockaddr*>(&bound), &length) == -1) {
        *error = SystemError("cannot listen on " + address + " port " + std::to_string(port));
        return nullptr;
    }
    // getsockname has overwritten bound with the actual address, so a requested port 0 has become
    // the port the system chose.
    transport->port_ = ntohs(bound.sin_port);
    if (!transport->MakeStopPipe(error)) return nullptr;
    return transport;
}

std::unique_ptr<LoopbackTransport> LoopbackTransport::OpenPseudoTerminal(std::string* error) {
    std::unique_ptr<LoopbackTransport> transport(new LoopbackTransport);
    char name[256] = {};
    // Both sides stay open here: while ptySlave_ is held, a master that closes the device does not
    // hang up the line, and the next one can open it.
    if (openpty(&transport->ptyMaster_, &transport->ptySlave_, name, nullptr, nullptr) == -1) {
        *error = SystemError("cannot open a pseudo-terminal");
        return nullptr;
    }
    // Raw from the start, so that nothing is echoed before a master opens the device.
    termios settings{};
    tcgetattr(transport->ptySlave_, &settings);
    cfmakeraw(&settings);
    tcsetattr(transport->ptySlave_, TCSANOW, &settings);
    transport->devicePath_ = name;
    if (!transport->MakeStopPipe(error)) return nullptr;
    return transport;
}

bool LoopbackTransport::MakeStopPipe(std::string* error) {
    if (pipe2(stopPipe_, O_CLOEXEC) == -1) {
        *error = SystemError("cannot make a pipe");
        return false;
    }
    return true;
}

LoopbackTransport::~LoopbackTransport() {
    // The thread has to be joined before the pipe it polls is closed.
    Stop();
    for (int* fd : {&ptySlave_, &stopPipe_[0], &stopPipe_[1]}) CloseIfOpen(*fd);
}

void LoopbackTransport::Start(Answer answer) {
    thread_ = std::thread([this, answer = std::move(answer)] { Serve(answer); });
}

// May be called more than once, or without Start: the thread is then not joinable and the closes
// find -1.
void LoopbackTransport::Stop() {
    if (thread_.joinable()) {
        // The byte is never read, so the pipe stays readable and every later wait or Delay also
        // sees the stop.
        const char stop = 1;
        (void)!write(stopPipe_[1], &stop, 1);
        thread_.join();
    }
    CloseIfOpen(listenSocket_);
    CloseIfOpen(ptyMaster_);
}

bool LoopbackTransport::Delay(int milliseconds) const {
    pollfd stop{stopPipe_[0], POLLIN, 0};
    return poll(&stop, 1, milliseconds) == 0;
}

bool LoopbackTransport::WaitReadable(std::vector<pollfd>& fds) const {
    for (pollfd& fd : fds) fd.revents = 0;
    // The stop pipe goes last and is taken off again, so the caller's entries keep their indexes.
    fds.push_back({stopPipe_[0], POLLIN, 0});
    while (poll(fds.data(), fds.size(), -1) == -1) {
        if (errno != EINTR) return false;
    }
    const bool stopped = (fds.back().revents & POLLIN) != 0;
    fds.pop_back();
    return !stopped;
}

void LoopbackTransport::Serve(const Answer& answer) {
    // The listener or the line first, then one entry per client, each served as its input comes.
    std::vector<pollfd> fds{{listenSocket_ != -1 ? listenSocket_ : ptyMaster_, POLLIN, 0}};
    while (WaitReadable(fds)) {
        if (listenSocket_ == -1) {
            // The result is ignored because the line, unlike a client, is not closed between
            // requests.
            if (fds[0].revents != 0) answer(ptyMaster_);
            continue;
        }
        for (std::size_t i = 1; i < fds.size(); ++i) {
            // Any event counts, hang-ups and errors included, so answer gets to see that a
            // connection has ended.
            if (fds[i].revents != 0 && !answer(fds[i].fd)) CloseIfOpen(fds[i].fd);
        }
        // Erased after the loop, so that indexes hold while clients are being served.
        std::erase_if(fds, [](const pollfd& fd) { return fd.fd == -1; });
        // Accepting comes last: a new client joins the list with no events and is first served
        // after the next wait.
        if ((fds[0].revents & POLLIN) != 0) {
            const int client = accept4(listenSocket_, nullptr, nullptr, SOCK_CLOEXEC);
            if (client != -1) fds.push_back({client, POLLIN, 0});
        }
    }
    // Entry 0 is left out because Stop closes the listener or the line.
    for (std::size_t i = 1; i < fds.size(); ++i) close(fds[i].fd);
}
