/*
 * Speaks a line protocol over one TCP connection: Ask sends a command ending in a newline and
 * waits for one reply line, and the other methods build commands and parse replies. Ask reports a
 * lost connection as an empty reply, which they turn into 0 or nullopt. Calls block, and replies
 * are matched to commands only by their order.
 */
#include "FaultSlaveControl.h"

// The build keeps <winsock2.h> out of what includes libmodbus's header; this file needs it.
#undef _WINSOCK2API_
#include <winsock2.h>

#include <cstdlib>

FaultSlaveControl::FaultSlaveControl(int port) {
    WSADATA data;
    if (WSAStartup(MAKEWORD(2, 2), &data) != 0) return;
    const SOCKET connection = socket(AF_INET, SOCK_STREAM, IPPROTO_TCP);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(static_cast<u_short>(port));
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    if (connection != INVALID_SOCKET &&
        connect(connection, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0) {
        // Stored only once connected, so Connected() is false after any failure here.
        socket_ = connection;
    } else if (connection != INVALID_SOCKET) {
        closesocket(connection);
    }
}

FaultSlaveControl::~FaultSlaveControl() {
    if (Connected()) closesocket(socket_);
    WSACleanup();
}

std::string FaultSlaveControl::Ask(const std::string& command) {
    if (!Connected()) return {};
    const std::string line = command + "\n";
    // A partly sent command counts as a failure.
    if (send(socket_, line.data(), static_cast<int>(line.size()), 0) !=
        static_cast<int>(line.size())) {
        return {};
    }
    // A reply may arrive in pieces, so reading goes on until pending_ holds a whole line.
    for (std::size_t end; (end = pending_.find('\n')) == std::string::npos;) {
        char bytes[256];
        const int n = recv(socket_, bytes, sizeof bytes, 0);
        // Zero means the other side closed the connection, a negative value an error.
        if (n <= 0) return {};
        pending_.append(bytes, static_cast<std::size_t>(n));
    }
    const std::size_t end = pending_.find('\n');
    std::string reply = pending_.substr(0, end);
    // Bytes after the newline stay for the next call.
    pending_.erase(0, end + 1);
    return reply;
}

int FaultSlaveControl::Rows() {
    // An empty or non-numeric reply also gives 0.
    return std::atoi(Ask("rows").c_str());
}

std::optional<FaultRow> FaultSlaveControl::Arm(int index) {
    return Arm(std::to_string(index));
}

std::optional<FaultRow> FaultSlaveControl::Arm(const std::string& name) {
    const std::string reply = Ask("row " + name);
    const std::size_t tab = reply.find('\t');
    // A reply without a tab, an empty one included, means that no row was armed.
    if (tab == std::string::npos) return std::nullopt;
    const std::string status = reply.substr(tab + 1);
    FaultRow row{reply.substr(0, tab), {}};
    // The reply "A", tab, "B" gives name A and status "B\n", the newline matching the window's
    // text; a status of "-" stays empty. Bytes are widened one by one, which suits ASCII only.
    if (status != "-") row.status = std::wstring(status.begin(), status.end()) + L"\n";
    return row;
}

int FaultSlaveControl::Received() {
    return std::atoi(Ask("received").c_str());
}

std::optional<std::wstring> FaultSlaveControl::Answered(int request, int address, int count) {
    const std::string reply = Ask("answered " + std::to_string(request) + " " +
                                  std::to_string(address) + " " + std::to_string(count));
    if (reply.empty() || reply == "timeout") return std::nullopt;
    return std::wstring(reply.begin(), reply.end());
}
