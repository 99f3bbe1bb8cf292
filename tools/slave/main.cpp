// A simulated Modbus slave to try the programs against: TCP on a loopback port, or RTU on a
// pseudo-terminal. It prints where it listens and serves until interrupted.

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "slave/SimulatedSlave.h"

namespace {

constexpr int kDefaultTcpPort = 1502;  // an unprivileged stand-in for Modbus's 502
constexpr int kDefaultSlaveId = 1;

int Usage(const char* program) {
    std::fprintf(
        stderr,
        "usage: %s tcp [PORT]     serve Modbus TCP on 127.0.0.1:PORT (default %d)\n"
        "       %s rtu [SLAVE_ID] serve Modbus RTU on a new pseudo-terminal (default %d)\n",
        program, kDefaultTcpPort, program, kDefaultSlaveId);
    return 2;
}

sigset_t InterruptSignals() {
    sigset_t signals;
    sigemptyset(&signals);
    sigaddset(&signals, SIGINT);
    sigaddset(&signals, SIGTERM);
    return signals;
}

}  // namespace

int main(int argc, char* argv[]) {
    if (argc < 2 || argc > 3) return Usage(argv[0]);
    const std::string mode = argv[1];
    if (mode != "tcp" && mode != "rtu") return Usage(argv[0]);

    // Signals are taken by sigwait alone, so the serving thread never sees them.
    const sigset_t signals = InterruptSignals();
    pthread_sigmask(SIG_BLOCK, &signals, nullptr);

    std::string error;
    std::unique_ptr<SimulatedSlave> slave;
    if (mode == "tcp") {
        const int port = argc == 3 ? std::atoi(argv[2]) : kDefaultTcpPort;
        slave = SimulatedSlave::ListenTcp("127.0.0.1", port, &error);
        if (slave) std::printf("Modbus TCP slave listening on 127.0.0.1 port %d\n", slave->Port());
    } else {
        const int slaveId = argc == 3 ? std::atoi(argv[2]) : kDefaultSlaveId;
        slave = SimulatedSlave::OpenRtu(slaveId, &error);
        if (slave) {
            std::printf(
                "Modbus RTU slave %d on %s (9600 baud, 8 data bits, no parity, 1 stop bit)\n",
                slaveId, slave->DevicePath().c_str());
        }
    }
    if (!slave) {
        std::fprintf(stderr, "modbus-slave: %s\n", error.c_str());
        return 1;
    }
    std::printf(
        "Coils alternate 1 0 1 0..., every third discrete input is on, holding register N "
        "holds N, input register N holds 0xA000 + N. Ctrl+C stops.\n");
    std::fflush(stdout);
    int received = 0;
    sigwait(&signals, &received);
    return 0;
}
