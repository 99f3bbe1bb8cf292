#include "FrameDecode.h"

#include <cstdio>

#include "AsciiText.h"
#include "platform/sys/ErrorText.h"
#include "platform/sys/LibModbus.h"

namespace {

constexpr int kExceptionBit = 0x80;

int Word(const std::vector<std::uint8_t>& frame, std::size_t at) {
    return frame[at] << 8 | frame[at + 1];
}

// The functions whose request carries an address and then a quantity (or, for the single
// writes, the value written).
bool HasAddressAndQuantity(int function) {
    switch (function) {
        case 1:
        case 2:
        case 3:
        case 4:
        case 15:
        case 16:
            return true;
        default:
            return false;
    }
}

bool HasAddressAndValue(int function) {
    return function == 5 || function == 6;
}

// The exception's name as the library gives it in the master window's status line; empty for a
// code the protocol does not define.
const char* ExceptionName(int code) {
    const bool defined = code >= MODBUS_EXCEPTION_ILLEGAL_FUNCTION && code < MODBUS_EXCEPTION_MAX &&
                         code != MODBUS_EXCEPTION_NOT_DEFINED;
    return defined ? LibraryErrorText(MODBUS_ENOBASE + code) : "";
}

}  // namespace

std::u16string DecodeExchange(const WireFrames& frames, int headerLength,
                              const TrafficWords& words) {
    const auto& request = frames.sent;
    const std::size_t pdu = static_cast<std::size_t>(headerLength);
    if (headerLength < 1 || request.size() <= pdu) return {};
    const int function = request[pdu];
    std::u16string text;
    AppendParts(text, words.unit, " ", std::to_string(request[pdu - 1]), " FC",
                std::to_string(function));
    if (request.size() >= pdu + 5) {
        const std::string address = std::to_string(Word(request, pdu + 1));
        if (HasAddressAndQuantity(function)) {
            AppendParts(text, " ", words.address, " ", address, " ", words.quantity, " ",
                        std::to_string(Word(request, pdu + 3)));
        } else if (HasAddressAndValue(function)) {
            char value[16];
            std::snprintf(value, sizeof value, "%04X", Word(request, pdu + 3));
            AppendParts(text, " ", words.address, " ", address, " ", words.value, " ", value);
        }
    }
    const auto& response = frames.received;
    if (response.size() > pdu + 1 && (response[pdu] & kExceptionBit) != 0) {
        const int code = response[pdu + 1];
        AppendParts(text, " ", words.exception, " ", std::to_string(code), " ",
                    ExceptionName(code));
    }
    return text;
}
