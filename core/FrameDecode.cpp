#include "FrameDecode.h"

#include <cstdio>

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

}  // namespace

const char* ExceptionName(int code) {
    switch (code) {
        case 1:
            return "Illegal function";
        case 2:
            return "Illegal data address";
        case 3:
            return "Illegal data value";
        case 4:
            return "Slave device or server failure";
        case 5:
            return "Acknowledge";
        case 6:
            return "Slave device or server is busy";
        case 7:
            return "Negative acknowledge";
        case 8:
            return "Memory parity error";
        case 10:
            return "Gateway path unavailable";
        case 11:
            return "Target device failed to respond";
        default:
            return "";
    }
}

std::string DecodeExchange(const WireFrames& frames, int headerLength) {
    const auto& request = frames.sent;
    const std::size_t pdu = static_cast<std::size_t>(headerLength);
    if (headerLength < 1 || request.size() <= pdu) return {};
    char text[128];
    const int function = request[pdu];
    int length = std::snprintf(text, sizeof text, "unit %d FC%d", request[pdu - 1], function);
    if (request.size() >= pdu + 5) {
        if (HasAddressAndQuantity(function)) {
            length += std::snprintf(text + length, sizeof text - length, " address %d quantity %d",
                                    Word(request, pdu + 1), Word(request, pdu + 3));
        } else if (HasAddressAndValue(function)) {
            length += std::snprintf(text + length, sizeof text - length, " address %d value %04X",
                                    Word(request, pdu + 1), Word(request, pdu + 3));
        }
    }
    const auto& response = frames.received;
    if (response.size() > pdu + 1 && (response[pdu] & kExceptionBit) != 0) {
        const int code = response[pdu + 1];
        std::snprintf(text + length, sizeof text - length, " exception %d %s", code,
                      ExceptionName(code));
    }
    return text;
}
