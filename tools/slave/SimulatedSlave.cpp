#include "SimulatedSlave.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <pty.h>
#include <sys/socket.h>
#include <termios.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

#include "TerminalRate.h"

namespace {

constexpr int kBits = 4096;
constexpr int kRegisters = 512;
constexpr int kSerialBaud = 9600;
constexpr int kListenBacklog = 8;
// libmodbus sleeps for the server's response time-out before an exception, and waits that long
// for another slave's answer after a request it ignores. A simulated slave has neither a line
// to settle nor other slaves, so the shortest time-out the library takes makes both immediate.
constexpr std::uint32_t kServerResponseTimeoutUs = 1;

// Recognisable contents: coils alternate, every third input is on, holding register i holds i,
// input register i holds 0xA000 + i.
void FillRecognisably(modbus_mapping_t& mapping) {
    for (int i = 0; i < kBits; ++i) {
        mapping.tab_bits[i] = i % 2 == 0;
        mapping.tab_input_bits[i] = i % 3 == 0;
    }
    for (int i = 0; i < kRegisters; ++i) {
        mapping.tab_registers[i] = static_cast<std::uint16_t>(i);
        mapping.tab_input_registers[i] = static_cast<std::uint16_t>(0xA000 + i);
    }
}

std::string LibraryError(const std::string& what) {
    return what + ": " + modbus_strerror(errno);
}

}  // namespace

SimulatedSlave::SimulatedSlave(modbus_t* context, modbus_mapping_t* mapping)
    : context_(context), mapping_(mapping) {
    FillRecognisably(*mapping_);
    modbus_set_response_timeout(context_, 0, kServerResponseTimeoutUs);
}

std::unique_ptr<SimulatedSlave> SimulatedSlave::ListenTcp(const std::string& address, int port,
                                                          std::string* error) {
    modbus_t* context = modbus_new_tcp(address.c_str(), port);
    if (context == nullptr) {
        *error = LibraryError("cannot create a TCP server on " + address);
        return nullptr;
    }
    std::unique_ptr<SimulatedSlave> slave(
        new SimulatedSlave(context, modbus_mapping_new(kBits, kBits, kRegisters, kRegisters)));
    slave->listenSocket_ = modbus_tcp_listen(context, kListenBacklog);
    if (slave->listenSocket_ == -1) {
        *error = LibraryError("cannot listen on " + address + " port " + std::to_string(port));
        return nullptr;
    }
    sockaddr_in bound{};
    socklen_t length = sizeof bound;
    getsockname(slave->listenSocket_, reinterpret_cast<sockaddr*>(&bound), &length);
    slave->port_ = ntohs(bound.sin_port);
    slave->Start();
    return slave;
}

std::unique_ptr<SimulatedSlave> SimulatedSlave::OpenRtu(int slaveId, std::string* error) {
    int master = -1;
    int terminal = -1;
    char name[256] = {};
    if (openpty(&master, &terminal, name, nullptr, nullptr) == -1) {
        *error = std::string("cannot open a pseudo-terminal: ") + std::strerror(errno);
        return nullptr;
    }
    // Raw from the start, so that nothing is echoed before a master opens the device.
    termios settings{};
    tcgetattr(terminal, &settings);
    cfmakeraw(&settings);
    tcsetattr(terminal, TCSANOW, &settings);

    // The server speaks on the pseudo-terminal's master side, which has no path of its own.
    modbus_t* context = modbus_new_rtu(name, kSerialBaud, 'N', 8, 1);
    std::unique_ptr<SimulatedSlave> slave(
        new SimulatedSlave(context, modbus_mapping_new(kBits, kBits, kRegisters, kRegisters)));
    slave->ptyMaster_ = master;
    slave->ptySlave_ = terminal;
    slave->devicePath_ = name;
    modbus_set_socket(context, master);
    modbus_set_slave(context, slaveId);
    slave->Start();
    return slave;
}

SimulatedSlave::~SimulatedSlave() {
    Stop();
    if (ptySlave_ != -1) close(ptySlave_);
    modbus_mapping_free(mapping_);
    modbus_free(context_);
}

void SimulatedSlave::Start() {
    if (pipe(stopPipe_) == -1) return;
    thread_ = std::thread([this] {
        if (listenSocket_ != -1) {
            ServeTcp();
        } else {
            ServeLine();
        }
    });
}

void SimulatedSlave::Stop() {
    if (!thread_.joinable()) return;
    const char stop = 1;
    (void)!write(stopPipe_[1], &stop, 1);
    thread_.join();
    if (listenSocket_ != -1) close(listenSocket_);
    if (ptyMaster_ != -1) close(ptyMaster_);
    listenSocket_ = -1;
    ptyMaster_ = -1;
    close(stopPipe_[0]);
    close(stopPipe_[1]);
}

bool SimulatedSlave::WaitReadable(std::vector<pollfd>& fds) {
    for (pollfd& fd : fds) fd.revents = 0;
    fds.push_back({stopPipe_[0], POLLIN, 0});
    while (poll(fds.data(), fds.size(), -1) == -1) {
        if (errno != EINTR) return false;
    }
    const bool stopped = (fds.back().revents & POLLIN) != 0;
    fds.pop_back();
    return !stopped;
}

void SimulatedSlave::ServeTcp() {
    // The listening socket first, then one entry per client, each served as its requests come.
    std::vector<pollfd> fds{{listenSocket_, POLLIN, 0}};
    while (WaitReadable(fds)) {
        for (std::size_t i = 1; i < fds.size(); ++i) {
            if (fds[i].revents == 0) continue;
            modbus_set_socket(context_, fds[i].fd);
            if (!AnswerRequest()) {
                close(fds[i].fd);
                fds[i].fd = -1;
            }
        }
        std::erase_if(fds, [](const pollfd& fd) { return fd.fd == -1; });
        if ((fds[0].revents & POLLIN) != 0) {
            const int client = modbus_tcp_accept(context_, &listenSocket_);
            if (client != -1) fds.push_back({client, POLLIN, 0});
        }
    }
    for (std::size_t i = 1; i < fds.size(); ++i) close(fds[i].fd);
    modbus_set_socket(context_, -1);
}

void SimulatedSlave::ServeLine() {
    // The line is the one connection, for the slave's whole life; a broken frame on it is
    // followed by the next.
    std::vector<pollfd> fds{{ptyMaster_, POLLIN, 0}};
    while (WaitReadable(fds)) AnswerRequest();
}

bool SimulatedSlave::AnswerRequest() {
    std::uint8_t request[MODBUS_TCP_MAX_ADU_LENGTH];
    const int length = modbus_receive(context_, request);
    if (length == 0) {
        // A request for another slave: the library now takes the next message for that slave's
        // answer. Let it look for one at once, so that it never swallows the next request.
        modbus_receive(context_, request);
        return true;
    }
    if (length == -1) return false;
    const int offset = modbus_get_header_length(context_);
    std::lock_guard lock(mutex_);
    requests_.push_back({request[offset], request[offset + 1] << 8 | request[offset + 2],
                         request[offset + 3] << 8 | request[offset + 4]});
    modbus_reply(context_, request, length, mapping_);
    return true;
}

termios SimulatedSlave::LineSettings() const {
    termios settings{};
    tcgetattr(ptySlave_, &settings);
    return settings;
}

unsigned SimulatedSlave::LineRate() const {
    return TerminalRate(ptySlave_);
}

void SimulatedSlave::WithMapping(const std::function<void(modbus_mapping_t&)>& use) {
    std::lock_guard lock(mutex_);
    use(*mapping_);
}

std::vector<SimulatedSlave::Request> SimulatedSlave::Requests() {
    std::lock_guard lock(mutex_);
    return requests_;
}
