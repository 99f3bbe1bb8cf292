/*
 * Chooses by the call's function which of the recorded arguments to read, since a function fills
 * just its own, and joins them into one line of UTF-16 text.
 */
#include "CallArgumentsText.h"

#include <cinttypes>
#include <cstdio>

#include "AsciiText.h"

namespace {
// The longest text shown takes 19 characters and a terminator; even ten digits of microseconds
// would need 24.
constexpr int kTimeoutTextCapacity = 32;  // "4294967295.999999 s"
}  // namespace

std::u16string CallArgumentsText(const CallRecord& call, const TrafficWords& words) {
    const CallArguments& a = call.arguments;
    std::u16string text;
    switch (call.function) {
        case LibraryFunction::NewTcp:
            AppendParts(text, a.ipAddress, ":", std::to_string(a.port));
            break;
        case LibraryFunction::NewRtu:
            // A parity of 0 would put a NUL character into the text, so a question mark stands for
            // it.
            AppendParts(text, a.device, " ", std::to_string(a.baud), " ",
                        std::string(1, a.parity != 0 ? a.parity : '?'), " ",
                        std::to_string(a.dataBits), " ", std::to_string(a.stopBits));
            break;
        case LibraryFunction::NewTcpPi:
            // The brackets keep the colons of an IPv6 node apart from the one before the service;
            // a host name gets them too.
            AppendParts(text, "[", a.node, "]:", a.service);
            break;
        case LibraryFunction::RtuSetSerialMode:
        case LibraryFunction::RtuSetRts:
            AppendAscii(text, std::to_string(a.mode));
            break;
        case LibraryFunction::RtuSetRtsDelay:
            AppendParts(text, std::to_string(a.rtsDelay), " us");
            break;
        case LibraryFunction::SetSlave:
            AppendParts(text, words.unit, " ", std::to_string(a.slave));
            break;
        case LibraryFunction::SetResponseTimeout:
        case LibraryFunction::SetByteTimeout: {
            if (!call.reachedLibrary) break;  // what was typed was no timeout
            char timeout[kTimeoutTextCapacity];
            // The zero padding keeps the fraction true: 1 second and 500 microseconds give
            // "1.000500 s", not "1.500 s".
            std::snprintf(timeout, sizeof timeout, "%" PRIu32 ".%06" PRIu32 " s", a.seconds,
                          a.microseconds);
            AppendAscii(text, timeout);
            break;
        }
        default:
            break;
    }
    return text;
}
