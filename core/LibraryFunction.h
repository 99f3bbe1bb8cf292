#pragma once

// The libmodbus functions the windows call, in one table: every other place names a function
// from here, and a new call a window offers is one more row.

#include <cstdint>

enum class LibraryFunction : std::uint8_t {
    NewRtu,
    NewTcp,
    SetSlave,
    Connect,
    Close,
    Free,
    ReadBits,
    ReadInputBits,
    ReadRegisters,
    ReadInputRegisters,
    WriteBit,
    WriteRegister,
    WriteBits,
    WriteRegisters,
    SetResponseTimeout,
    SetByteTimeout,
    // The window of further calls'.
    NewTcpPi,
    ReportSlaveId,
    MaskWriteRegister,
    WriteAndReadRegisters,
    SendRawRequest,
    ReceiveConfirmation,
    RtuSetSerialMode,
    RtuGetSerialMode,
    RtuSetRts,
    RtuGetRts,
    RtuSetRtsDelay,
    RtuGetRtsDelay,
};

// What a function's call reports, which decides its status line's form and what its record holds.
enum class CallShape : std::uint8_t {
    Creation,       // a new context or none: the error-number form
    ReturnValue,    // its return value: the return-value form
    NoResult,       // nothing: the no-result form
    Read,           // a count of values read into a buffer
    SingleWrite,    // one value written: 1 on success
    MultipleWrite,  // a count of values written from a buffer
    Exchange,       // a request and its answer, whose byte count it returns
    RawSend,        // bytes sent as they are: the count sent
    RawReceive,     // bytes taken as they come: the count taken
};

struct LibraryFunctionRow {
    LibraryFunction function;
    const char* name;  // as libmodbus spells it
    CallShape shape;
};

const LibraryFunctionRow& FunctionRow(LibraryFunction function);

inline const char* FunctionName(LibraryFunction function) {
    return FunctionRow(function).name;
}

// A data call reaches the slave: its start address is checked and the line emptied before it.
inline bool IsDataCall(CallShape shape) {
    return shape == CallShape::Read || shape == CallShape::SingleWrite ||
           shape == CallShape::MultipleWrite || shape == CallShape::Exchange;
}

// Whatever a call would take for its answer that is in the line before it, is discarded first.
// A raw request names its slave in its own bytes, and is sent whatever the context's; a
// confirmation is what the line holds, and is taken as it is.
inline bool EmptiesLineFirst(CallShape shape) {
    return IsDataCall(shape) || shape == CallShape::RawSend;
}
