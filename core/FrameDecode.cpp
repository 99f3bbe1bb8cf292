#include "FrameDecode.h"

#include <cstdio>

#include "AsciiText.h"
#include "platform/sys/ErrorText.h"
#include "platform/sys/LibModbus.h"

namespace {

using Frame = std::vector<std::uint8_t>;

constexpr int kExceptionBit = 0x80;
constexpr int kRtuHeaderLength = 1;  // the slave address; TCP's MBAP header is longer
constexpr std::size_t kCrcLength = 2;
constexpr int kBroadcastSlave = 0;
constexpr std::size_t kWordDigits = 4;  // a 16-bit value in hexadecimal

int Word(const Frame& frame, std::size_t at) {
    return frame[at] << 8 | frame[at + 1];
}

// The functions whose request carries an address and then a quantity (or, for the single
// writes, the value written).
bool HasAddressAndQuantity(int function) {
    switch (function) {
        case MODBUS_FC_READ_COILS:
        case MODBUS_FC_READ_DISCRETE_INPUTS:
        case MODBUS_FC_READ_HOLDING_REGISTERS:
        case MODBUS_FC_READ_INPUT_REGISTERS:
        case MODBUS_FC_WRITE_MULTIPLE_COILS:
        case MODBUS_FC_WRITE_MULTIPLE_REGISTERS:
            return true;
        default:
            return false;
    }
}

bool HasAddressAndValue(int function) {
    return function == MODBUS_FC_WRITE_SINGLE_COIL || function == MODBUS_FC_WRITE_SINGLE_REGISTER;
}

// The bytes after the function code of a reply whose length the function alone gives, else 0.
std::size_t FixedReplyLength(int function) {
    switch (function) {
        case MODBUS_FC_WRITE_SINGLE_COIL:
        case MODBUS_FC_WRITE_SINGLE_REGISTER:
        case MODBUS_FC_WRITE_MULTIPLE_COILS:
        case MODBUS_FC_WRITE_MULTIPLE_REGISTERS:
            return 4;
        case MODBUS_FC_MASK_WRITE_REGISTER:
            return 6;
        default:
            return 0;
    }
}

// The functions whose reply gives its byte count after the function code.
bool IsCounted(int function) {
    return function <= MODBUS_FC_READ_INPUT_REGISTERS || function == MODBUS_FC_REPORT_SLAVE_ID ||
           function == MODBUS_FC_WRITE_AND_READ_REGISTERS;
}

// The length of a whole reply frame, its first bytes as received: the library reads as many
// bytes as the function (and for some, the byte count after it) says, and one byte past the
// function code of any other.
std::size_t ReplyFrameLength(const Frame& reply, std::size_t pdu, std::size_t checksum) {
    const int function = reply[pdu];
    if (const std::size_t fixed = FixedReplyLength(function)) return pdu + 1 + fixed + checksum;
    if (!IsCounted(function)) return pdu + 2 + checksum;
    return reply.size() > pdu + 1 ? pdu + 2 + reply[pdu + 1] + checksum : pdu + 2;
}

// The CRC of Modbus RTU, as the frame carries it: low byte first.
bool CrcChecks(const Frame& frame) {
    unsigned crc = 0xFFFF;
    for (std::size_t i = 0; i + kCrcLength < frame.size(); ++i) {
        crc ^= frame[i];
        for (int bit = 0; bit < 8; ++bit) crc = (crc & 1) != 0 ? crc >> 1 ^ 0xA001 : crc >> 1;
    }
    const std::size_t end = frame.size();
    return frame[end - 2] == (crc & 0xFF) && frame[end - 1] == crc >> 8;
}

// An exception code as the library names it in the status line: its own text for the codes below
// its last, "Invalid exception code" from there on.
const char* ExceptionName(int code) {
    return LibraryErrorText(code < MODBUS_EXCEPTION_MAX ? MODBUS_ENOBASE + code : EMBBADEXC);
}

// What the reply is, as the library takes it: whole, then from the slave asked and with a CRC
// that checks (RTU), or of the transaction asked (TCP), then for the function asked.
ReplyVerdict Verdict(const Frame& request, const Frame& reply, std::size_t pdu,
                     ReplyReading& reading) {
    const bool rtu = pdu == kRtuHeaderLength;
    const std::size_t checksum = rtu ? kCrcLength : 0;
    if (reply.size() <= pdu) return ReplyVerdict::NotAFrame;
    reading.unit = reply[pdu - 1];
    reading.function = reply[pdu];
    reading.cutAfterFunction = (reading.function & kExceptionBit) == 0 &&
                               FixedReplyLength(reading.function) == 0 &&
                               !IsCounted(reading.function);
    if (reply.size() < ReplyFrameLength(reply, pdu, checksum)) return ReplyVerdict::NotAFrame;
    if (rtu) reading.crcChecks = CrcChecks(reply);
    if (rtu && reply[0] != request[0] && request[0] != kBroadcastSlave) {
        return ReplyVerdict::OtherSlave;
    }
    if (rtu && !reading.crcChecks) return ReplyVerdict::BadCrc;
    if (!rtu) reading.transaction = Word(reply, 0);
    if (!rtu && reading.transaction != Word(request, 0)) return ReplyVerdict::OtherTransaction;
    // The library's own test of the protocol identifier, both bytes nonzero.
    if (!rtu && reply[2] != 0 && reply[3] != 0) return ReplyVerdict::NotAFrame;
    if (reading.function == (reading.askedFunction | kExceptionBit)) {
        reading.exceptionCode = reply[pdu + 1];
        return ReplyVerdict::Exception;
    }
    return reading.function == reading.askedFunction ? ReplyVerdict::Answer
                                                     : ReplyVerdict::OtherFunction;
}

void AppendReplyReading(std::u16string& text, const ReplyReading& reading,
                        const TrafficWords& words) {
    switch (reading.verdict) {
        case ReplyVerdict::NotAFrame:
            AppendParts(text, " ", words.notAFrame);
            break;
        case ReplyVerdict::OtherSlave:
            AppendParts(text, " ", words.reply, " ", words.unit, " ", std::to_string(reading.unit));
            break;
        case ReplyVerdict::BadCrc:
            AppendParts(text, " ", words.badCrc);
            break;
        case ReplyVerdict::OtherTransaction:
            AppendParts(text, " ", words.reply, " ", words.transaction, " ",
                        std::to_string(reading.transaction));
            break;
        case ReplyVerdict::Exception:
            AppendParts(text, " ", words.exception, " ", std::to_string(reading.exceptionCode), " ",
                        ExceptionName(reading.exceptionCode));
            break;
        case ReplyVerdict::OtherFunction:
            AppendParts(text, " ", words.reply, " FC", std::to_string(reading.function));
            break;
        case ReplyVerdict::NoReply:
        case ReplyVerdict::Answer:
            break;
    }
}

}  // namespace

ReplyReading ReadReply(const WireFrames& frames, int headerLength) {
    ReplyReading reading;
    const Frame& request = frames.sent;
    const std::size_t pdu = static_cast<std::size_t>(headerLength);
    if (headerLength < 1 || request.size() <= pdu) return reading;
    reading.askedUnit = request[pdu - 1];
    reading.askedFunction = request[pdu];
    if (!frames.received.empty()) {
        reading.verdict = Verdict(request, frames.received, pdu, reading);
    }
    return reading;
}

std::u16string DecodeExchange(const WireFrames& frames, int headerLength,
                              const TrafficWords& words) {
    const ReplyReading reading = ReadReply(frames, headerLength);
    const Frame& request = frames.sent;
    const std::size_t pdu = static_cast<std::size_t>(headerLength);
    if (headerLength < 1 || request.size() <= pdu) return {};
    const int function = reading.askedFunction;
    std::u16string text;
    AppendParts(text, words.unit, " ", std::to_string(reading.askedUnit), " FC",
                std::to_string(function));
    if (request.size() >= pdu + 5) {
        const std::string address = std::to_string(Word(request, pdu + 1));
        if (HasAddressAndQuantity(function)) {
            AppendParts(text, " ", words.address, " ", address, " ", words.quantity, " ",
                        std::to_string(Word(request, pdu + 3)));
        } else if (HasAddressAndValue(function)) {
            char value[kWordDigits + 1];
            std::snprintf(value, sizeof value, "%04X", Word(request, pdu + 3));
            AppendParts(text, " ", words.address, " ", address, " ", words.value, " ", value);
        }
    }
    AppendReplyReading(text, reading, words);
    return text;
}
