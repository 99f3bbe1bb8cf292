#pragma once

// A Modbus slave on libmodbus's server API, for people trying the programs and for tests: TCP
// on a loopback port, or RTU on a pseudo-terminal. It serves every client at once on its own
// thread until stopped, answers at once, and remembers the requests it answered.

#include <modbus.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "LoopbackTransport.h"

struct termios;

class SimulatedSlave {
public:
    struct Request {
        int unit;  // the slave or unit ID it was addressed to
        int function;
        int address;
        int countOrValue;  // the count of a read or multiple write, the value of a single write
        // The function code and the data after it, as they came: no header, no checksum. The
        // three numbers above are read from it, 0 where the request is too short to hold one.
        std::vector<std::uint8_t> pdu;
    };

    // Listens on address:port (port 0: a free port), a loopback address only (IPv4 or IPv6). Null,
    // with *error set, when it cannot.
    static std::unique_ptr<SimulatedSlave> ListenTcp(const std::string& address, int port,
                                                     std::string* error);

    // Opens a pseudo-terminal pair and answers slaveId on it; a master opens DevicePath().
    static std::unique_ptr<SimulatedSlave> OpenRtu(int slaveId, std::string* error);

    ~SimulatedSlave();
    SimulatedSlave(const SimulatedSlave&) = delete;
    SimulatedSlave& operator=(const SimulatedSlave&) = delete;

    int Port() const { return transport_->Port(); }
    const std::string& DevicePath() const { return transport_->DevicePath(); }

    // The serial settings a master has put on the pseudo-terminal, and the rate it has set, rates
    // without a B constant included. Not on Windows, which has no pseudo-terminals.
    termios LineSettings() const;
    unsigned LineRate() const;

    // Stops serving and closes every connection; the next call of a master fails.
    void Stop();

    // Reads or changes the slave's tables while no request is being answered.
    void WithMapping(const std::function<void(modbus_mapping_t&)>& use);
    std::uint16_t HoldingRegister(int address);
    std::vector<Request> Requests();

private:
    SimulatedSlave(std::unique_ptr<LoopbackTransport> transport, modbus_t* context);
    // Answers one request on connection fd; false when the connection ended.
    bool AnswerRequest(int fd);

    std::unique_ptr<LoopbackTransport> transport_;
    modbus_t* context_;
    modbus_mapping_t* mapping_;
    int checksumLength_;  // after each request: RTU's CRC, none over TCP
    std::mutex mutex_;
    std::vector<Request> requests_;
};
