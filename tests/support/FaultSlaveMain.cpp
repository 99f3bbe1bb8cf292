// The scripted slave of the fault table, for masters in another process (the Windows builds
// under Wine): it serves Modbus on a loopback TCP port or a pseudo-terminal, and takes its
// script over a control connection on loopback, one line a command:
//   rows                 the number of the table's rows over this transport
//   row I|NAME           arms row I, or the row of that name, for the next request; answers its
//                        name and Linux's status line, a tab between them ("-" where timing
//                        decides the status)
//   received             how many requests have come in whole
//   answered N A C       waits until request N is answered; answers the text a read of C
//                        registers from A shows for that reply, or "timeout"
// Usage: fault-slave tcp|rtu SLAVE_ID. It prints "serving PORT|DEVICE control PORT".

#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <charconv>
#include <cstdio>
#include <cstdlib>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "support/FaultScenarioTest.h"
#include "support/ScriptedSlave.h"

namespace {

int ListenOnLoopback(int* port) {
    const int listener = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof address;
    if (listener == -1 || bind(listener, reinterpret_cast<sockaddr*>(&address), length) == -1 ||
        listen(listener, 1) == -1 ||
        getsockname(listener, reinterpret_cast<sockaddr*>(&address), &length) == -1) {
        return -1;
    }
    *port = ntohs(address.sin_port);
    return listener;
}

std::string RegistersText(int request, int address, int count) {
    std::string text;
    for (int i = 0; i < count; ++i) {
        char value[8];
        std::snprintf(value, sizeof value, "%04x ",
                      ScriptedSlave::RegisterValue(request, address + i));
        text += value;
    }
    return text;
}

class ControlSession {
public:
    ControlSession(ScriptedSlave& slave, Transport transport)
        : slave_(slave), transport_(transport), rows_(FaultScenarios(transport)) {}

    std::string Answer(const std::string& line) {
        std::istringstream words(line);
        std::string command;
        words >> command;
        if (command == "rows") return std::to_string(rows_.size());
        if (command == "received") return std::to_string(slave_.Received());
        if (command == "row") {
            std::string which;
            words >> which;
            const auto named =
                std::find_if(rows_.begin(), rows_.end(),
                             [&](const FaultScenario& r) { return which == r.name; });
            std::size_t index = static_cast<std::size_t>(named - rows_.begin());
            if (named == rows_.end() &&
                std::from_chars(which.data(), which.data() + which.size(), index).ec !=
                    std::errc()) {
                return "no such row";
            }
            if (index >= rows_.size()) return "no such row";
            const FaultScenario& row = rows_[index];
            slave_.ScriptNext(row.fault, row.exceptionCode);
            std::string_view status = transport_ == Transport::Tcp ? row.tcpStatus : row.rtuStatus;
            if (status.empty()) status = "-";
            if (status.ends_with('\n')) status.remove_suffix(1);
            std::string reply = row.name;
            reply += '\t';
            reply += status;
            return reply;
        }
        if (command == "answered") {
            int request = 0;
            int address = 0;
            int count = 0;
            if (!(words >> request >> address >> count)) return "bad command";
            return slave_.WaitForAnswered(request) ? RegistersText(request, address, count)
                                                   : "timeout";
        }
        return "bad command";
    }

private:
    ScriptedSlave& slave_;
    const Transport transport_;
    const std::vector<FaultScenario> rows_;
};

void Serve(int connection, ControlSession& session) {
    std::string pending;
    char bytes[256];
    for (ssize_t n; (n = read(connection, bytes, sizeof bytes)) > 0;) {
        pending.append(bytes, static_cast<std::size_t>(n));
        for (std::size_t end; (end = pending.find('\n')) != std::string::npos;) {
            std::string line = pending.substr(0, end);
            pending.erase(0, end + 1);
            if (line.ends_with('\r')) line.pop_back();
            const std::string reply = session.Answer(line) + "\n";
            if (write(connection, reply.data(), reply.size()) !=
                static_cast<ssize_t>(reply.size())) {
                return;
            }
        }
    }
}

}  // namespace

int main(int argc, char* argv[]) {
    const std::string mode = argc == 3 ? argv[1] : "";
    if (mode != "tcp" && mode != "rtu") {
        std::fprintf(stderr, "usage: fault-slave tcp|rtu SLAVE_ID\n");
        return 2;
    }
    const Transport transport = mode == "tcp" ? Transport::Tcp : Transport::Rtu;
    std::string error;
    const std::unique_ptr<ScriptedSlave> slave =
        ScriptedSlave::Open(transport, std::atoi(argv[2]), &error);
    int controlPort = 0;
    const int listener = slave ? ListenOnLoopback(&controlPort) : -1;
    if (listener == -1) {
        std::fprintf(stderr, "fault-slave: %s\n", slave ? "no control port" : error.c_str());
        return 1;
    }
    const std::string serving =
        transport == Transport::Tcp ? std::to_string(slave->Port()) : slave->DevicePath();
    std::printf("serving %s control %d\n", serving.c_str(), controlPort);
    std::fflush(stdout);
    ControlSession session(*slave, transport);
    // One master at a time, until the process is ended.
    for (int connection; (connection = accept(listener, nullptr, nullptr)) != -1;) {
        Serve(connection, session);
        close(connection);
    }
    return 0;
}
