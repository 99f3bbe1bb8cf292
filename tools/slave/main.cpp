// A simulated Modbus slave to try the programs against without a device: TCP on a loopback port,
// or RTU on a pseudo-terminal. It says where it serves, what it holds and how to point a master
// at it, then serves until interrupted.

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <string>

#include "slave/SimulatedSlave.h"
#include "slave/SystemCalls.h"

namespace {

constexpr char kProgram[] = "modbus-slave";
constexpr int kDefaultTcpPort = 1502;  // an unprivileged stand-in for Modbus's 502
constexpr char kDefaultTcpAddress[] = "127.0.0.1";
constexpr int kDefaultSlaveId = 1;
constexpr int kHighestSlaveId = 247;  // above it the protocol reserves the addresses
constexpr int kHighestPort = 65535;

// One of these two texts ends the usage message, chosen by kHasPseudoTerminals.
constexpr char kPurpose[] =
    "A simulated slave to try Nettap (tcp) or Linetap (rtu) without a device. It listens on\n"
    "nothing but this machine, prints where it serves and how to connect, and runs until\n"
    "Ctrl+C.\n";
// RTU is served on a pseudo-terminal, which Windows has not.
constexpr char kPurposeTcpOnly[] =
    "A simulated slave to try Nettap without a device. It listens on nothing but this\n"
    "machine, prints where it serves and how to connect, and runs until Ctrl+C. It serves\n"
    "Modbus TCP only: this system has no pseudo-terminals to serve Modbus RTU on.\n";

// The numbers come from the same constants that main checks against, so the help follows a change
// of them. The rtu form is left out where the system has no pseudo-terminals, as main would refuse
// it there.
void PrintUsage() {
    std::printf(
        "usage: modbus-slave tcp [PORT [ADDRESS]]\n"
        "                                     serve Modbus TCP on 127.0.0.1 (default port %d;\n"
        "                                     0 takes any free port), or on another loopback\n"
        "                                     ADDRESS: ::1 for IPv6\n",
        kDefaultTcpPort);
    if (os::kHasPseudoTerminals) {
        std::printf(
            "       modbus-slave rtu [SLAVE_ID]   serve Modbus RTU as slave 1..%d (default %d) "
            "on a\n"
            "                                     new pseudo-terminal, 9600 baud, 8 data bits, no\n"
            "                                     parity, 1 stop bit\n",
            kHighestSlaveId, kDefaultSlaveId);
    }
    std::printf("       modbus-slave --help | --version\n\n%s",
                os::kHasPseudoTerminals ? kPurpose : kPurposeTcpOnly);
}

// Describes what FillRecognisably puts into the tables. The sizes and patterns are written out
// here, so a change to that function or its constants needs one here too.
constexpr char kContents[] =
    "It holds 4096 coils and discrete inputs and 512 holding and input registers:\n"
    "coils alternate 1 0 1 0 ..., every third discrete input is on (0, 3, 6 ...),\n"
    "holding register N holds N, input register N holds 0xA000 + N. Writes change them.\n";

// Reports a bad command line in one line, as command-line tools do, and gives their exit code.
int BadUsage(const std::string& problem) {
    // Exit code 2 marks a bad command line; main returns 1 when the slave cannot be opened.
    std::fprintf(stderr, "%s: %s (try '%s --help')\n", kProgram, problem.c_str(), kProgram);
    return 2;
}

// A whole decimal number within [lowest, highest], or nothing.
std::optional<int> NumberIn(const char* text, int lowest, int highest) {
    // strtol would skip leading spaces and accept a sign, so the first character must be a digit.
    // This also turns away an empty text.
    if (*text < '0' || *text > '9') return std::nullopt;
    char* end = nullptr;
    const long value = std::strtol(text, &end, 10);
    // Stopping before the terminator means trailing characters, as in "15x". A number too large
    // for long comes back as LONG_MAX, which is above the highest value allowed, so overflow is
    // refused by the range check.
    if (*end != 0 || value < lowest || value > highest) return std::nullopt;
    return static_cast<int>(value);
}

// The port is the one actually bound, which differs from the one asked for when that was 0.
void PrintTcpDirections(const std::string& address, int port) {
    std::printf("Modbus TCP slave listening on %s port %d\n%s\n", address.c_str(), port, kContents);
    // A comparison of text, not of meaning: another loopback address, IPv4 or IPv6, gets the
    // second set of directions, which enters the address as a node name.
    if (address == kDefaultTcpAddress) {
        std::printf(
            "Try it with Nettap: type 127.0.0.1 into \"IP Address:\" (over the default text\n"
            "192.168.1.102) and %d into \"Port:\", click modbus_new_tcp, then modbus_connect;\n"
            "then type 0 and 10 as the start address and the length of ReadHoldingRegisters\n"
            "and click modbus_read_registers.\n",
            port);
    } else {
        std::printf(
            "Try it with Nettap: open \"More calls...\" from the window menu, type %s into\n"
            "\"Node:\" and %d into \"Service:\", click modbus_new_tcp_pi, then modbus_connect\n"
            "in the master window; then type 0 and 10 as the start address and the length of\n"
            "ReadHoldingRegisters and click modbus_read_registers.\n",
            address.c_str(), port);
    }
    std::printf("Ctrl+C stops the slave.\n");
}

// The device path is known only once the pseudo-terminal is open, so it is printed twice: where
// the slave serves, and as the text to type.
void PrintRtuDirections(int slaveId, const std::string& device) {
    std::printf(
        "Modbus RTU slave %d on %s (9600 baud, 8 data bits, no parity, 1 stop bit)\n%s\n"
        "Try it with Linetap: type %s into \"COM Port:\", keep 9600, NONE, 8 and 1, click\n"
        "modbus_new_rtu; type %d into \"Slave ID:\" and click modbus_set_slave, then\n"
        "modbus_connect; then type 0 and 10 as the start address and the length of\n"
        "ReadHoldingRegisters and click modbus_read_registers.\n"
        "Ctrl+C stops the slave; the pseudo-terminal goes with it.\n",
        slaveId, device.c_str(), kContents, device.c_str(), slaveId);
}

}  // namespace

int main(int argc, char* argv[]) {
    // Taken only as the sole argument; with another one after it, "--help" is treated as a mode
    // and refused as unknown.
    if (argc == 2 && std::strcmp(argv[1], "--help") == 0) {
        PrintUsage();
        return 0;
    }
    if (argc == 2 && std::strcmp(argv[1], "--version") == 0) {
        std::printf("%s %s\n", kProgram, MASTERS_VERSION);
        return 0;
    }
    if (argc < 2) {
        return BadUsage(os::kHasPseudoTerminals ? "no mode given: tcp or rtu"
                                                : "no mode given: tcp");
    }
    const std::string mode = argv[1];
    // argc counts the program name too: "tcp 1502 ADDRESS" makes 4 and "rtu 1" makes 3. The mode
    // is not checked yet, so an unknown one followed by two arguments is reported as too many
    // arguments.
    if (argc > (mode == "tcp" ? 4 : 3)) return BadUsage("too many arguments");
    // Refused here as a bad command line, before anything is opened.
    if (mode == "rtu" && !os::kHasPseudoTerminals) {
        return BadUsage("rtu needs a pseudo-terminal, which this system has not; tcp only");
    }
    if (mode != "tcp" && mode != "rtu") return BadUsage("unknown mode '" + mode + "'");
    const bool tcp = mode == "tcp";
    // Holds the port for tcp and the slave ID for rtu; an argument replaces the default below.
    std::optional<int> number = tcp ? kDefaultTcpPort : kDefaultSlaveId;
    if (argc >= 3) {
        // Port 0 is allowed and asks for a free port, while slave IDs start at 1, as 0 is the
        // Modbus broadcast address.
        number = tcp ? NumberIn(argv[2], 0, kHighestPort) : NumberIn(argv[2], 1, kHighestSlaveId);
        if (!number) {
            const int highest = tcp ? kHighestPort : kHighestSlaveId;
            return BadUsage(std::string(tcp ? "port" : "slave ID") + " '" + argv[2] +
                            "' is not a number from " + (tcp ? "0" : "1") + " to " +
                            std::to_string(highest));
        }
    }

    // Four arguments get this far only with tcp, given the limit above. For rtu this is the
    // default address, which passes the check below and is not used.
    const std::string address = argc == 4 ? argv[3] : kDefaultTcpAddress;
    // ListenTcp checks this as well; checking first reports it as a usage error with exit code 2
    // instead of 1.
    if (!os::IsLoopback(address)) {
        return BadUsage("address '" + address + "' is not a loopback address: 127.0.0.0/8 or ::1");
    }

    // Must come before the slave is made, because its constructor starts the serving thread.
    os::HoldInterrupts();

    std::string error;
    const std::unique_ptr<SimulatedSlave> slave =
        tcp ? SimulatedSlave::ListenTcp(address, *number, &error)
            : SimulatedSlave::OpenRtu(*number, &error);
    if (!slave) {
        std::fprintf(stderr, "%s: %s\n", kProgram, error.c_str());
        return 1;
    }
    if (tcp) {
        PrintTcpDirections(address, slave->Port());
    } else {
        PrintRtuDirections(*number, slave->DevicePath());
    }
    // Output to a pipe or file is buffered in full, and the wait below has no time limit, so
    // without the flush a reader there would not see the directions.
    std::fflush(stdout);
    os::WaitForInterrupt();
    // Leaving main destroys the slave, whose destructor stops the serving thread and closes the
    // connections.
    return 0;
}
