#pragma once

// The one place where the windows call libmodbus. Each call goes the same way: the guards that
// keep the library from lying or aborting, the call itself, the failure report, the status line,
// and, for whoever watches, a record of the call. With nobody watching, no record is made.

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

#include "CallLink.h"
#include "CallObserver.h"
#include "CallRecord.h"
#include "StatusLine.h"

// A call as it is asked for: the function and its arguments, and the buffer a data call reads
// into or writes from (element 0 for a single write). A raw request's bytes are bits, as many as
// the count; a confirmation and an identity are taken into bits. modbus_write_and_read_registers
// reads into registers and writes from writeRegisters. Each buffer holds all that the library may
// write into it or read from it, whatever the arguments say.
struct CallRequest {
    LibraryFunction function{};
    CallArguments arguments{};
    std::span<std::uint8_t> bits{};
    std::span<std::uint16_t> registers{};
    std::span<std::uint16_t> writeRegisters{};
    // Nonzero when the caller could not pass what was typed as the function's arguments: the
    // call fails with this error number, untried.
    int refusal = 0;
    // Set by a repeat on each of its calls, for their records.
    Repetition repetition{};
};

// A data call's request: its start address and count, and the buffer it reads into or writes
// from.
inline CallRequest DataRequest(LibraryFunction function, int address, int count,
                               std::span<std::uint8_t> bits) {
    return {.function = function, .arguments = {.address = address, .count = count}, .bits = bits};
}

inline CallRequest DataRequest(LibraryFunction function, int address, int count,
                               std::span<std::uint16_t> registers) {
    return {.function = function,
            .arguments = {.address = address, .count = count},
            .registers = registers};
}

// The same call on another buffer: a window's own, for a request asked of it.
inline CallRequest OnBuffer(CallRequest request, std::span<std::uint8_t> bits) {
    request.bits = bits;
    request.registers = {};
    return request;
}

inline CallRequest OnBuffer(CallRequest request, std::span<std::uint16_t> registers) {
    request.bits = {};
    request.registers = registers;
    return request;
}

// Where a window keeps a call's outcome: the return value (of a call that has one), the failure
// report's error number and text, the status line, and the conversion's count.
struct CallResults {
    int& ret;
    int& errorNumber;
    WCHAR (&errText)[kErrTextCapacity];
    WCHAR (&status)[kStatusCapacity];
    std::size_t& converted;
};

class CallPath {
public:
    // context: the window's context handle, which creation and free change.
    CallPath(modbus_t*& context, CallLink& link) : context_(context), link_(link) {}
    CallPath(const CallPath&) = delete;
    CallPath& operator=(const CallPath&) = delete;

    modbus_t* Context() const { return context_; }

    void AddObserver(CallObserver& observer);
    void RemoveObserver(CallObserver& observer);

    // Makes the call asked for and composes its status line into results.
    void Make(const CallRequest& request, const CallResults& results);

private:
    // 0 when the call may be made, else the error number it fails with, untried.
    int Refusal(const CallRequest& request);
    // The library call itself: its return value, errno set on a failure.
    int Invoke(const CallRequest& request);
    int Connect();
    // Discards what a data call would take for its answer; how many bytes that was when someone
    // watches.
    int FlushLine(bool observed);
    // Returns whether the call succeeded.
    bool ComposeStatus(CallShape shape, const CallRequest& request, int ret,
                       const CallResults& results);
    // The record of a watched call, handed to every observer.
    void Record(const CallRequest& request, int ret, bool success, const CallResults& results);

    modbus_t*& context_;
    CallLink& link_;
    std::vector<CallObserver*> observers_;
    // Filled again for each watched call, so that one allocates little once they have grown.
    CallRecord record_;
};
