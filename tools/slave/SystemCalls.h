#pragma once

// The system calls of a simulated slave, for Linux and for Windows alike: the build links
// linux/SystemCalls.cpp or windows/SystemCalls.cpp. Descriptors are ints, as libmodbus takes them;
// -1 is none.

#include <string>
#include <vector>

namespace os {

struct WatchedDescriptor {
    int fd;
    bool readable;  // set by WaitForInput
};

// "what: " and the reason the last call failed.
std::string SystemError(const std::string& what);

// 127.0.0.0/8 or ::1.
bool IsLoopback(const std::string& address);
// A socket listening on an IPv4 or IPv6 address and port (0: a free one); -1 when it cannot be
// made.
// *boundPort is the port it listens on.
int Listen(const std::string& address, int port, int* boundPort);
int Accept(int listener);

// Whether the system has pseudo-terminals, on which the slave serves RTU.
extern const bool kHasPseudoTerminals;
// A raw pseudo-terminal pair: the side the slave speaks on, and the device a master opens.
// False where the system has none.
bool OpenRawPseudoTerminal(int* line, int* device, std::string* devicePath);

// A pair of descriptors: writing one end makes the other readable, to wake a waiting thread.
bool MakeWakePair(int ends[2]);
void Wake(int end);

// Waits until one of watched is readable, at most timeoutMs (-1: for ever); -1 on a failure, else
// how many are.
int WaitForInput(std::vector<WatchedDescriptor>& watched, int timeoutMs);

void Close(int& fd);

// Stops Ctrl+C (and on Linux SIGTERM) from ending the process, so WaitForInterrupt can take it;
// call before any thread starts.
void HoldInterrupts();
void WaitForInterrupt();

}  // namespace os
