#pragma once

// A tap between a master and a slave: it passes every byte on both ways and keeps what the
// master sent, so that two runs' requests can be compared byte for byte. Over TCP it listens on
// a loopback port of its own, over RTU it is a pseudo-terminal of its own; the slave behind it
// can be changed between runs while the master's side stays where it was, at the same port or
// device path.

#include <cstdint>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

class WireTap {
public:
    // A TCP tap on a free loopback port that passes each connection on to 127.0.0.1:slavePort.
    static std::unique_ptr<WireTap> ListenTcp(int slavePort, std::string* error);
    // An RTU tap on a new pseudo-terminal, passing the line on to slaveDevice.
    static std::unique_ptr<WireTap> OpenRtu(const std::string& slaveDevice, std::string* error);
    ~WireTap();
    WireTap(const WireTap&) = delete;
    WireTap& operator=(const WireTap&) = delete;

    int Port() const { return port_; }
    const std::string& DevicePath() const { return devicePath_; }

    // The slave behind the tap from now on: a TCP tap's new connections go to slavePort, an RTU
    // tap's line to slaveDevice. False, with *error set, when it cannot be reached.
    bool PassTo(int slavePort, std::string* error);
    bool PassTo(const std::string& slaveDevice, std::string* error);

    // The bytes the master sent since the last take.
    std::vector<std::uint8_t> TakeSent();

private:
    struct Pair {
        int master;
        int slave;
    };

    WireTap() = default;
    bool Start(std::string* error);
    void Pass();
    // Moves what waits on from to to; false when from has ended.
    bool Move(int from, int to, bool fromMaster);
    void Forget(std::size_t pair);

    int listenSocket_ = -1;
    int port_ = 0;
    int slavePort_ = 0;
    int ptyMaster_ = -1;
    int ptyHeld_ = -1;  // the device side, held open so that the line never hangs up
    std::string devicePath_;
    int stopPipe_[2] = {-1, -1};

    std::mutex mutex_;
    std::vector<Pair> pairs_;  // TCP: one a connection; RTU: the line and the slave's device
    std::vector<std::uint8_t> sent_;
    std::thread thread_;
};

// A run of TCP requests with every transaction ID set to 0, for comparing two runs.
std::vector<std::uint8_t> WithoutTransactionIds(std::vector<std::uint8_t> adus);
