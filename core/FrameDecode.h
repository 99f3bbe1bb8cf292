#pragma once

// A short reading of one exchange: unit or slave, function, address and quantity of the request,
// then what the reply is, checked as the library checks it, so that the reading agrees with the
// master window's status line: the exception it carries when it is one for the function asked,
// or else what its bytes are (no whole frame, another slave's, a bad CRC, another transaction's,
// a reply of another function). A reply to the function asked adds nothing.

#include <cstdint>
#include <string>

#include "TrafficWords.h"
#include "WireTrace.h"

// What a reply is, as the library takes it, in the order it tests it.
enum class ReplyVerdict : std::uint8_t {
    NoReply,           // no request traced, or no byte came back
    NotAFrame,         // fewer bytes than the frame they begin needs, or not Modbus over TCP
    OtherSlave,        // RTU: names another slave than the one asked (not a broadcast)
    BadCrc,            // RTU
    OtherTransaction,  // TCP
    Exception,         // an exception for the function asked
    OtherFunction,     // a reply of another function
    Answer,            // a reply to the function asked
};

struct ReplyReading {
    ReplyVerdict verdict = ReplyVerdict::NoReply;
    int askedUnit = 0;  // the unit or slave of the request
    int unit = 0;       // the unit or slave the reply names
    int askedFunction = 0;
    int function = 0;  // the function code the reply carries
    int exceptionCode = 0;
    int transaction = 0;  // TCP
    // RTU: the CRC checks over the bytes the library took for the frame, whatever slave they
    // name.
    bool crcChecks = false;
    // The reply's function is none whose length the library knows: it reads such a reply only
    // one byte past the function code, as it reads an exception.
    bool cutAfterFunction = false;
};

// headerLength as DecodeExchange takes it.
ReplyReading ReadReply(const WireFrames& frames, int headerLength);

// headerLength: the bytes before the function code (7 for TCP's MBAP header, 1 for an RTU
// slave address, whose frames end in a CRC). Empty when no request was traced. The words in the
// build's language; the exception's name is the library's, as the status line gives it.
std::u16string DecodeExchange(const WireFrames& frames, int headerLength,
                              const TrafficWords& words);
