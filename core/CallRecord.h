#pragma once

// One library call as data, for whoever watches the calls: which function, its arguments as
// passed, what it returned and the status line it got, when it started and how long the call
// itself took, what the line held before a data call and the values a read read. Plain data
// with no window in it; enough to make the same call again.

#include <chrono>
#include <cstdint>
#include <string>
#include <vector>

#include "LibraryFunction.h"
#include "platform/sys/LibModbus.h"
#include "platform/sys/LocalTime.h"

// The arguments a call takes; each function reads only its own.
struct CallArguments {
    // modbus_new_tcp's link.
    std::string ipAddress{};
    int port = 0;
    // modbus_new_rtu's link.
    std::string device{};
    int baud = 0;
    char parity = 0;  // 'N', 'E' or 'O', as libmodbus takes it
    int dataBits = 0;
    int stopBits = 0;
    // modbus_set_slave's.
    int slave = 0;
    // A data call's.
    int address = 0;
    int count = 0;  // the values a read reads or a write writes: 1 for a single write
    // The timeout setters'.
    std::uint32_t seconds = 0;
    std::uint32_t microseconds = 0;
    // modbus_new_tcp_pi's node (a host name or an address) and service (a name or a port).
    std::string node{};
    std::string service{};
    // modbus_mask_write_register's masks; the register is the data call's address.
    std::uint16_t andMask = 0;
    std::uint16_t orMask = 0;
    // modbus_write_and_read_registers' write; its read is the data call's address and count.
    int writeAddress = 0;
    int writeCount = 0;
    // The RS-485 setters': the serial or RTS mode, the RTS delay in microseconds.
    int mode = 0;
    int rtsDelay = 0;

    friend bool operator==(const CallArguments&, const CallArguments&) = default;
};

// How many bytes the line held unread just before a data call, when it cannot tell or the call
// is no data call.
inline constexpr int kUnreadNotKnown = -1;

// The repeat a call was one repetition of. Each repeat or sweep started has a series number of
// its own, from 1; a call made once has 0.
struct Repetition {
    std::uint32_t series = 0;
    std::uint32_t intervalMs = 0;  // from one repetition's start to the next; 0: as fast as they go
    std::uint32_t plannedCount = 0;  // the calls it was to make; 0: until stopped, or a sweep's

    friend bool operator==(const Repetition&, const Repetition&) = default;
};

struct CallRecord {
    LibraryFunction function{};
    CallArguments arguments{};
    // The values a write sent, as the library took them from the send buffer.
    std::vector<std::uint8_t> writtenBits{};
    std::vector<std::uint16_t> writtenRegisters{};
    // The library's return value; a creation's is 0 for a new context and -1 for none, and
    // close and free, which return nothing, have 0.
    int ret = 0;
    int errorNumber = 0;  // the failure report's error number; 0 after a success
    // False when a guard refused the call and the library was never called.
    bool reachedLibrary = true;
    std::u16string status{};  // the status line, line end included
    LocalTime started{};
    std::chrono::microseconds duration{};  // of the library call alone
    // The stale bytes a data call's flush discarded: what the line held unread before it.
    int unreadBefore = kUnreadNotKnown;
    // A raw request's bytes as sent, a confirmation's as taken, an identity's as reported.
    std::vector<std::uint8_t> bytes{};
    // The values a read that returned its count read, in their buffer's order.
    std::vector<std::uint8_t> readBits{};
    std::vector<std::uint16_t> readRegisters{};
    // The context the window holds after the call: a creation's new one, null after a free.
    modbus_t* context = nullptr;
    Repetition repetition{};
};
