#pragma once

// Where a simulated slave meets its masters, and the thread that waits for them: a TCP listener
// on a loopback address, or a pseudo-terminal pair whose other side a master opens as a serial
// port (not on Windows). The slave says how to answer a connection; the transport accepts,
// waits and stops.

#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "SystemCalls.h"

class LoopbackTransport {
public:
    // Answers the input waiting on fd; false when the connection is to be closed.
    using Answer = std::function<bool(int fd)>;

    // Listens on address:port (port 0: a free port). The address must be a loopback one; null,
    // with *error set, when it is not or the listener cannot be made.
    static std::unique_ptr<LoopbackTransport> ListenTcp(const std::string& address, int port,
                                                        std::string* error);
    // A new pseudo-terminal pair, raw from the start; null, with *error set, when it cannot.
    static std::unique_ptr<LoopbackTransport> OpenPseudoTerminal(std::string* error);

    ~LoopbackTransport();
    LoopbackTransport(const LoopbackTransport&) = delete;
    LoopbackTransport& operator=(const LoopbackTransport&) = delete;

    int Port() const { return port_; }
    // The side a master opens (the slave speaks on the other, which has no path of its own).
    const std::string& DevicePath() const { return devicePath_; }
    // The device side, whose serial settings are the ones a master has put on the line.
    int DeviceFd() const { return ptySlave_; }

    // Serves on a thread of its own until Stop: calls answer for each connection with input. A
    // TCP connection is closed when answer says so; the line stays for the transport's life.
    void Start(Answer answer);
    // Stops serving and closes every connection, the listener and the line.
    void Stop();
    // Waits for the given time unless Stop comes first; false when it came.
    bool Delay(int milliseconds) const;

private:
    LoopbackTransport() = default;
    bool MakeStopPipe(std::string* error);
    void Serve(const Answer& answer);
    // Waits until one of watched, or the stop pipe, is readable; false once Stop was called.
    bool WaitReadable(std::vector<os::WatchedDescriptor>& watched) const;

    int listenSocket_ = -1;
    int port_ = 0;
    int ptyMaster_ = -1;
    int ptySlave_ = -1;
    std::string devicePath_;
    int stopPipe_[2] = {-1, -1};
    std::thread thread_;
};
