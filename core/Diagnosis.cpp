/*
 * Turns the evidence of one finished call into a single diagnosis by testing causes in a fixed
 * order, the first match winning. Diagnose splits on the error number: zero goes to OfSuccess,
 * which looks for warning signs, anything else to OfFailure, which rules out arguments, context
 * and connection before it reads the frames. Exceptions, timeouts and replies not taken then have
 * a helper each. A default Diagnosis, of kind None, is the result when no test matches.
 */
#include "Diagnosis.h"

#include <algorithm>

#include "FrameDecode.h"
#include "platform/sys/LibModbus.h"

namespace {

using std::chrono::duration_cast;
using std::chrono::milliseconds;

constexpr int kRtuHeaderLength = 1;
constexpr int kBroadcastUnit = 0;
constexpr int kHighestSixteenBits = 0xFFFF;
constexpr milliseconds kSuggestionStep{100};

// The values one request of a data call's function carries at most; 1 for a single write.
int HighestCount(LibraryFunction function) {
    switch (function) {
        case LibraryFunction::ReadBits:
        case LibraryFunction::ReadInputBits:
            return MODBUS_MAX_READ_BITS;
        case LibraryFunction::ReadRegisters:
        case LibraryFunction::ReadInputRegisters:
            return MODBUS_MAX_READ_REGISTERS;
        case LibraryFunction::WriteBits:
            return MODBUS_MAX_WRITE_BITS;
        case LibraryFunction::WriteRegisters:
            return MODBUS_MAX_WRITE_REGISTERS;
        default:
            return 1;
    }
}

long long Milliseconds(std::chrono::microseconds time) {
    // The cast cuts off the fraction: 1999 microseconds give 1.
    return duration_cast<milliseconds>(time).count();
}

Diagnosis Of(DiagnosisKind kind, std::initializer_list<long long> numbers = {}) {
    Diagnosis diagnosis{kind, {}};
    // The copy does not look at the array's size, so callers pass at most kDiagnosisNumbers
    // values; those not given stay 0.
    std::copy(numbers.begin(), numbers.end(), diagnosis.numbers.begin());
    return diagnosis;
}

// What came back begins as the request went out: an adapter that hears its own transmission.
bool IsEcho(const WireFrames& frames, int headerLength) {
    // Comparing over the shorter length lets an echo count when it is cut short or has a reply
    // behind it. More than the header and the function code must match, since a proper reply can
    // begin with these too; over RTU that means at least 3 bytes. The good reply to a single write
    // repeats its request, so the test is of use only for a call that failed.
    const std::size_t compared = std::min(frames.sent.size(), frames.received.size());
    return compared > static_cast<std::size_t>(headerLength) + 1 &&
           std::equal(frames.received.begin(),
                      frames.received.begin() + static_cast<std::ptrdiff_t>(compared),
                      frames.sent.begin());
}

Diagnosis OfException(int code, const CallRecord& record) {
    const CallArguments& a = record.arguments;
    switch (code) {
        case MODBUS_EXCEPTION_ILLEGAL_FUNCTION:
            return Of(DiagnosisKind::IllegalFunction);
        case MODBUS_EXCEPTION_ILLEGAL_DATA_ADDRESS:
            // A block is named by its first and last address: address 100 with count 10 gives 100
            // and 109. The long long operand keeps the sum from overflowing an int.
            if (a.count > 1) {
                return Of(DiagnosisKind::IllegalAddressOfBlock,
                          {a.address, a.address + (a.count - 1LL)});
            }
            return Of(DiagnosisKind::IllegalAddress, {a.address});
        case MODBUS_EXCEPTION_ILLEGAL_DATA_VALUE:
            return Of(DiagnosisKind::IllegalValue);
        case MODBUS_EXCEPTION_SLAVE_OR_SERVER_FAILURE:
            return Of(DiagnosisKind::DeviceFailure);
        case MODBUS_EXCEPTION_ACKNOWLEDGE:
        case MODBUS_EXCEPTION_NEGATIVE_ACKNOWLEDGE:
            return Of(DiagnosisKind::AcknowledgedOrRefused, {code});
        case MODBUS_EXCEPTION_SLAVE_OR_SERVER_BUSY:
            return Of(DiagnosisKind::DeviceBusy);
        case MODBUS_EXCEPTION_GATEWAY_PATH:
            return Of(DiagnosisKind::GatewayPathUnavailable);
        case MODBUS_EXCEPTION_GATEWAY_TARGET:
            return Of(DiagnosisKind::GatewayTargetSilent);
        default:
            return Of(DiagnosisKind::UndefinedException, {code});
    }
}

// A data call that the library never got, or refused before it sent anything.
Diagnosis OfArguments(const CallRecord& record) {
    const CallArguments& a = record.arguments;
    const CallShape shape = FunctionRow(record.function).shape;
    if (a.address < 0 || a.address > kHighestSixteenBits) {
        return Of(DiagnosisKind::AddressOutsideRange, {a.address});
    }
    const bool takesCount = shape == CallShape::Read || shape == CallShape::MultipleWrite;
    // The limit goes along with the count, so that the sentence can name both: a read of 126
    // registers gives 126 and 125.
    if (takesCount && (a.count < 1 || a.count > HighestCount(record.function))) {
        return Of(DiagnosisKind::CountOutsideRange, {a.count, HighestCount(record.function)});
    }
    // Reached by elimination, once the address and any count are within range.
    return Of(DiagnosisKind::SlaveNotSet);
}

// A data call that went out and timed out.
Diagnosis OfTimeOut(const CallEvidence& evidence, const ReplyReading& reading) {
    const TimeoutsInForce& timeouts = evidence.timeouts;
    // Late bytes go before all else, as they show that an answer was on its way. Seen after 1200
    // ms against a timeout of 500 ms, they give their count, 1200, 500 and a suggested 1600.
    if (evidence.late.count > 0) {
        const milliseconds seen = evidence.late.seenAfter;
        return Of(DiagnosisKind::LateReply,
                  {evidence.late.count, seen.count(), Milliseconds(timeouts.response),
                   SuggestedResponseTimeout(seen).count()});
    }
    const std::size_t received = evidence.frames.received.size();
    if (received > 0) {
        // The response timeout covers the bytes up to the function code, and the whole reply
        // without a byte timeout; the byte timeout each wait after that.
        const bool byteTimeout =
            timeouts.byte.count() > 0 && received > static_cast<std::size_t>(evidence.headerLength);
        // Over RTU, with a byte timeout set, 1 byte received names the response timeout and 2 or
        // more name the byte timeout.
        const auto waited = byteTimeout ? timeouts.byte : timeouts.response;
        return Of(DiagnosisKind::PartialReply,
                  {static_cast<long long>(received), Milliseconds(waited)});
    }
    // Slaves do not answer a serial broadcast, so silence after one is kept apart from a missing
    // reply.
    if (reading.askedUnit == kBroadcastUnit) return Of(DiagnosisKind::NoReplyToBroadcast);
    return Of(evidence.headerLength == kRtuHeaderLength ? DiagnosisKind::NoReplyRtu
                                                        : DiagnosisKind::NoReplyTcp,
              {Milliseconds(timeouts.response)});
}

// A data call whose reply came but was not taken.
Diagnosis OfReply(const CallEvidence& evidence, const ReplyReading& reading, int error) {
    const bool rtu = evidence.headerLength == kRtuHeaderLength;
    // Tested first, because an echo read as a reply can also look like a bad CRC or a reply that
    // disagrees.
    if (IsEcho(evidence.frames, evidence.headerLength)) return Of(DiagnosisKind::Echo);
    // From the slave asked, but cut where the library stops reading such a function.
    if (rtu && error == EMBBADCRC && reading.cutAfterFunction) {
        return Of(DiagnosisKind::CutAfterUnknownFunction,
                  {reading.function, reading.askedFunction});
    }
    // A whole frame whose CRC checks came from whoever it names.
    if (rtu && reading.verdict == ReplyVerdict::OtherSlave && reading.crcChecks) {
        // ReadReply settles on OtherSlave before it weighs the CRC, hence the test of crcChecks: a
        // garbled address byte must not be reported as another slave.
        return Of(DiagnosisKind::OtherSlave, {reading.unit, reading.askedUnit});
    }
    // A TCP frame carries no CRC, so over TCP this condition holds by itself.
    const bool checks = !rtu || reading.crcChecks;
    if (error == EMBBADDATA && checks && reading.verdict != ReplyVerdict::NotAFrame) {
        return Of(DiagnosisKind::ReplyDisagrees);
    }
    if (rtu && (error == EMBBADCRC || error == EMBBADSLAVE || error == EMBBADDATA)) {
        return Of(DiagnosisKind::BadFrameRtu);
    }
    return {};
}

Diagnosis OfFailure(const CallEvidence& evidence) {
    const CallRecord& record = evidence.record;
    const int error = record.errorNumber;
    const CallShape shape = FunctionRow(record.function).shape;
    const bool dataCall = IsDataCall(shape);
    // EINVAL points to the arguments only if the library was never reached; otherwise it goes on
    // to the context test below. EMBMDATA is the library's own refusal of too many values.
    if (dataCall && ((!record.reachedLibrary && error == EINVAL) || error == EMBMDATA)) {
        return OfArguments(record);
    }
    if (record.context == nullptr && error == EINVAL && shape != CallShape::Creation) {
        return Of(DiagnosisKind::NoContext);
    }
    if (record.function == LibraryFunction::SetSlave && error == EINVAL) {
        return Of(DiagnosisKind::SlaveRefused, {record.arguments.slave});
    }
    if (record.function == LibraryFunction::Connect && error == ECONNREFUSED) {
        return Of(DiagnosisKind::ConnectionRefused);
    }
    if (!dataCall) return {};
    // Tested before requestSent, because a closed connection can show while sending as well as
    // while waiting for the reply.
    if (error == ECONNRESET || error == EPIPE) return Of(DiagnosisKind::ConnectionClosed);
    if (!evidence.frames.requestSent) {
        return error == EBADF || error == ENOTCONN ? Of(DiagnosisKind::NotConnected) : Diagnosis{};
    }
    const ReplyReading reading = ReadReply(evidence.frames, evidence.headerLength);
    // The library reports exception code 2 as MODBUS_ENOBASE + 2. The upper bound is exclusive
    // because the library's other errors, from EMBBADCRC on, start right there.
    if (error >= MODBUS_ENOBASE && error < MODBUS_ENOBASE + MODBUS_EXCEPTION_MAX) {
        return OfException(error - MODBUS_ENOBASE, record);
    }
    // This error does not tell which code came, so the code is taken from the reply frame.
    if (error == EMBBADEXC) return OfException(reading.exceptionCode, record);
    if (error == ETIMEDOUT) return OfTimeOut(evidence, reading);
    return OfReply(evidence, reading, error);
}

// A call that succeeded, with a sign that something is amiss all the same.
Diagnosis OfSuccess(const CallEvidence& evidence) {
    const CallRecord& record = evidence.record;
    if (!IsDataCall(FunctionRow(record.function).shape)) return {};
    const ReplyReading reading = ReadReply(evidence.frames, evidence.headerLength);
    // libmodbus does not compare a TCP reply's unit ID.
    if (evidence.headerLength != kRtuHeaderLength && reading.verdict == ReplyVerdict::Answer &&
        reading.unit != reading.askedUnit) {
        return Of(DiagnosisKind::OtherUnitTcp, {reading.unit, reading.askedUnit});
    }
    // Comes second, so a reply from another unit hides discarded bytes when a call shows both.
    if (record.unreadBefore > 0) {
        return Of(DiagnosisKind::StaleBytesDiscarded, {record.unreadBefore});
    }
    return {};
}

}  // namespace

Diagnosis Diagnose(const CallEvidence& evidence) {
    return evidence.record.errorNumber == 0 ? OfSuccess(evidence) : OfFailure(evidence);
}

std::chrono::milliseconds SuggestedResponseTimeout(std::chrono::milliseconds seenAfter) {
    // Adding a whole step before rounding down keeps the result above seenAfter: 730 ms gives 730
    // + 182 + 100 = 1012, rounded down to 1000.
    const milliseconds roomy = seenAfter + seenAfter / 4 + kSuggestionStep;
    return roomy / kSuggestionStep * kSuggestionStep;
}
