/*
 * Stands between a Modbus master and a slave, over loopback TCP or pseudo-terminals, handing bytes
 * on in both directions and keeping a copy of those the master sent. ListenTcp and OpenRtu set up
 * the end the master talks to, then Start launches the one thread, which runs Pass until the
 * destructor stops it. PassTo puts another slave behind the tap while it runs, and TakeSent hands
 * over the copy. The mutex guards the pairs, the copy and the slave's port, which callers share
 * with the thread.
 */
#include "support/WireTap.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <termios.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <utility>

namespace {

// Bytes for the pipe that Pass polls: kStop ends the thread, kWake only makes it build its poll
// list anew.
constexpr char kWake = 'w';
constexpr char kStop = 's';
constexpr std::size_t kChunk = 4096;
// An MBAP header: transaction ID, protocol ID, the length of what follows it.
constexpr std::size_t kMbapLength = 6;

int ConnectLoopback(int port) {
    const int fd = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd == -1) return -1;
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(static_cast<std::uint16_t>(port));
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    if (connect(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) == -1) {
        close(fd);
        return -1;
    }
    return fd;
}

// Raw mode matters because frames are binary: a terminal's default settings would echo them, hold
// them back for a line end and translate some bytes.
int OpenRaw(const std::string& device) {
    const int fd = open(device.c_str(), O_RDWR | O_NOCTTY | O_CLOEXEC);
    if (fd == -1) return -1;
    termios settings{};
    tcgetattr(fd, &settings);
    cfmakeraw(&settings);
    tcsetattr(fd, TCSANOW, &settings);
    return fd;
}

// Reads errno, so it has to run before any other call that could change it.
std::string Failure(const char* what) {
    return std::string(what) + ": " + std::strerror(errno);
}

}  // namespace

// The address leaves the port at 0, so the system picks a free one, which getsockname then reads
// back. No slave is contacted here; that waits until a master connects.
std::unique_ptr<WireTap> WireTap::ListenTcp(int slavePort, std::string* error) {
    std::unique_ptr<WireTap> tap(new WireTap);
    tap->slavePort_ = slavePort;
    tap->listenSocket_ = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof address;
    if (tap->listenSocket_ == -1 ||
        bind(tap->listenSocket_, reinterpret_cast<const sockaddr*>(&address), sizeof address) ==
            -1 ||
        listen(tap->listenSocket_, 4) == -1 ||
        getsockname(tap->listenSocket_, reinterpret_cast<sockaddr*>(&address), &length) == -1) {
        *error = Failure("the tap's listener");
        return nullptr;
    }
    tap->port_ = ntohs(address.sin_port);
    if (!tap->Start(error)) return nullptr;
    return tap;
}

std::unique_ptr<WireTap> WireTap::OpenRtu(const std::string& slaveDevice, std::string* error) {
    std::unique_ptr<WireTap> tap(new WireTap);
    tap->ptyMaster_ = posix_openpt(O_RDWR | O_NOCTTY | O_CLOEXEC);
    if (tap->ptyMaster_ == -1 || grantpt(tap->ptyMaster_) == -1 ||
        unlockpt(tap->ptyMaster_) == -1) {
        *error = Failure("the tap's pseudo-terminal");
        return nullptr;
    }
    tap->devicePath_ = ptsname(tap->ptyMaster_);
    // Raw from the start, so that nothing the slave sends is echoed back as if the master sent it.
    tap->ptyHeld_ = OpenRaw(tap->devicePath_);
    const int slave = OpenRaw(slaveDevice);
    if (tap->ptyHeld_ == -1 || slave == -1) {
        *error = Failure("the tap's line");
        if (slave != -1) close(slave);
        return nullptr;
    }
    // From here the destructor closes the slave's descriptor, even if Start fails. No lock is
    // needed, as the thread does not run yet.
    tap->pairs_.push_back({tap->ptyMaster_, slave});
    if (!tap->Start(error)) return nullptr;
    return tap;
}

bool WireTap::Start(std::string* error) {
    if (pipe2(stopPipe_, O_CLOEXEC) == -1) {
        *error = Failure("the tap's pipe");
        return false;
    }
    thread_ = std::thread([this] { Pass(); });
    return true;
}

WireTap::~WireTap() {
    // Not joinable when a factory gave up before the thread began. Otherwise the join comes before
    // any close, so that Pass never polls a closed descriptor.
    if (thread_.joinable()) {
        const char stop = kStop;
        (void)!write(stopPipe_[1], &stop, 1);
        thread_.join();
    }
    for (const Pair& pair : pairs_) {
        // Over RTU the pair's master is ptyMaster_ itself, which the loop below closes.
        if (pair.master != ptyMaster_) close(pair.master);
        close(pair.slave);
    }
    for (const int fd : {listenSocket_, ptyMaster_, ptyHeld_, stopPipe_[0], stopPipe_[1]}) {
        if (fd != -1) close(fd);
    }
}

// The probe only finds out whether something accepts on the port. Connections already made keep
// their slave; those accepted later go to the new one.
bool WireTap::PassTo(int slavePort, std::string* error) {
    const int probe = ConnectLoopback(slavePort);
    if (probe == -1) {
        *error = Failure("the slave behind the tap");
        return false;
    }
    close(probe);
    std::lock_guard lock(mutex_);
    slavePort_ = slavePort;
    return true;
}

bool WireTap::PassTo(const std::string& slaveDevice, std::string* error) {
    const int slave = OpenRaw(slaveDevice);
    if (slave == -1) {
        *error = Failure("the slave behind the tap");
        return false;
    }
    {
        // Pass holds the same mutex while it moves bytes, so the old descriptor is not closed in
        // the middle of a transfer.
        std::lock_guard lock(mutex_);
        close(pairs_.at(0).slave);
        pairs_[0].slave = slave;
    }
    // The thread may be waiting in poll on the old descriptor; the wake makes it take up the new
    // one.
    const char wake = kWake;
    (void)!write(stopPipe_[1], &wake, 1);
    return true;
}

std::vector<std::uint8_t> WireTap::TakeSent() {
    std::lock_guard lock(mutex_);
    return std::exchange(sent_, {});
}

void WireTap::Pass() {
    for (;;) {
        // Order matters below: the pipe, the listener if there is one, then master and slave of
        // each pair. With two TCP connections the second pair is at 4 and 5.
        std::vector<pollfd> watched{{stopPipe_[0], POLLIN, 0}};
        if (listenSocket_ != -1) watched.push_back({listenSocket_, POLLIN, 0});
        {
            // Released before poll, which can wait forever and would otherwise block PassTo and
            // TakeSent.
            std::lock_guard lock(mutex_);
            for (const Pair& pair : pairs_) {
                watched.push_back({pair.master, POLLIN, 0});
                watched.push_back({pair.slave, POLLIN, 0});
            }
        }
        if (poll(watched.data(), watched.size(), -1) == -1) {
            if (errno == EINTR) continue;
            return;
        }
        if (watched[0].revents != 0) {
            char signal = 0;
            if (read(stopPipe_[0], &signal, 1) == 1 && signal == kStop) return;
            continue;  // the pairs changed
        }
        std::size_t next = 1;
        if (listenSocket_ != -1) {
            if (watched[next++].revents != 0) {
                const int master = accept4(listenSocket_, nullptr, nullptr, SOCK_CLOEXEC);
                std::lock_guard lock(mutex_);
                // Each master connection gets its own slave connection; if that fails, the
                // master's is closed too.
                const int slave = master == -1 ? -1 : ConnectLoopback(slavePort_);
                if (slave == -1) {
                    if (master != -1) close(master);
                } else {
                    pairs_.push_back({master, slave});
                }
                continue;
            }
        }
        std::lock_guard lock(mutex_);
        for (std::size_t pair = 0; next < watched.size(); ++pair, next += 2) {
            const bool masterReady = watched[next].revents != 0;
            const bool slaveReady = watched[next + 1].revents != 0;
            const bool open =
                (!masterReady || Move(pairs_[pair].master, pairs_[pair].slave, true)) &&
                (!slaveReady || Move(pairs_[pair].slave, pairs_[pair].master, false));
            // A TCP pair goes once either side ends or fails; the RTU pair stays for the tap's
            // life.
            if (!open && listenSocket_ != -1) {
                Forget(pair);
                break;  // the indexes moved
            }
        }
    }
}

// Called with the mutex held.
bool WireTap::Move(int from, int to, bool fromMaster) {
    std::uint8_t chunk[kChunk];
    const ssize_t got = read(from, chunk, sizeof chunk);
    // Zero means the other end closed, which counts as not open; EAGAIN merely means nothing to
    // read now.
    if (got <= 0) return got == -1 && errno == EAGAIN;
    if (fromMaster) sent_.insert(sent_.end(), chunk, chunk + got);
    // A write may take only part of the chunk, so it repeats until all is passed on.
    for (ssize_t written = 0; written < got;) {
        const ssize_t put = write(to, chunk + written, static_cast<std::size_t>(got - written));
        if (put <= 0) return false;
        written += put;
    }
    return true;
}

void WireTap::Forget(std::size_t pair) {
    close(pairs_[pair].master);
    close(pairs_[pair].slave);
    pairs_.erase(pairs_.begin() + static_cast<std::ptrdiff_t>(pair));
}

// The input must begin at a frame's start, since each length field leads to the next header. A
// length of 6 puts the next one at 0 + 6 + 6 = 12. A tail shorter than a header is left as it is.
std::vector<std::uint8_t> WithoutTransactionIds(std::vector<std::uint8_t> adus) {
    for (std::size_t at = 0; at + kMbapLength <= adus.size();) {
        const std::size_t following = adus[at + 4] << 8 | adus[at + 5];
        adus[at] = 0;
        adus[at + 1] = 0;
        at += kMbapLength + following;
    }
    return adus;
}
