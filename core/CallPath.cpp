#include "CallPath.h"

#include <algorithm>

#include "ModbusReadErrno.h"
#include "platform/crt/Format.h"
#include "platform/sys/CallError.h"
#include "platform/sys/ContextWait.h"

namespace {

// A Modbus start address and a count are 16 bits wide; libmodbus would cut wider ones to their
// low bits and name other registers. Its own upper bounds of a count stay its own.
constexpr int kLowestSixteenBits = 0;
constexpr int kHighestSixteenBits = 0xFFFF;

bool FitsSixteenBits(int value) {
    return value >= kLowestSixteenBits && value <= kHighestSixteenBits;
}

bool TakesCount(CallShape shape) {
    return shape == CallShape::Read || shape == CallShape::MultipleWrite;
}

template <typename Element>
void CopyFirst(std::vector<Element>& to, std::span<const Element> from, int count) {
    const auto taken =
        std::min<std::size_t>(static_cast<std::size_t>(std::max(count, 0)), from.size());
    to.assign(from.begin(), from.begin() + static_cast<std::ptrdiff_t>(taken));
}

void RecordError(const CallResults& results, int errorNumber) {
    results.errorNumber = errorNumber;
    FormatErrorText(results.errText, kErrTextCapacity, &results.converted, errorNumber);
}

// Right after a failed library call: its error number and text.
void ReportFailure(const CallResults& results) {
    RecordError(results, modbus_read_errno());
}

void ComposeReturnValueStatus(const CallResults& results, int ret, bool success) {
    if (!success) ReportFailure(results);
    FormatReturnValueLine(results.status, kStatusCapacity, ret,
                          success ? kSuccessText : results.errText);
}

void ComposeErrnoStatus(const CallResults& results, bool success) {
    if (!success) ReportFailure(results);
    _snwprintf_s(results.status, kStatusCapacity, _TRUNCATE, u"errno = %d : %s\n",
                 success ? 0 : results.errorNumber, success ? kSuccessText : results.errText);
}

void ComposeNoResultStatus(const CallResults& results) {
    _snwprintf_s(results.status, kStatusCapacity, _TRUNCATE, u"No return value\n");
}

}  // namespace

void CallPath::AddObserver(CallObserver& observer) {
    if (std::find(observers_.begin(), observers_.end(), &observer) == observers_.end()) {
        observers_.push_back(&observer);
    }
}

void CallPath::RemoveObserver(CallObserver& observer) {
    std::erase(observers_, &observer);
}

void CallPath::Make(const CallRequest& request, const CallResults& results) {
    const CallShape shape = FunctionRow(request.function).shape;
    const bool observed = !observers_.empty();
    const int refusal = request.refusal != 0 ? request.refusal : Refusal(request);
    int unreadBefore = kUnreadNotKnown;
    if (refusal == 0 && EmptiesLineFirst(shape)) unreadBefore = FlushLine(observed);

    std::chrono::steady_clock::time_point callStart;
    if (observed) {
        modbus_t* callContext = shape == CallShape::Creation ? nullptr : context_;
        for (CallObserver* observer : observers_) {
            observer->OnCallStarting(request.function, callContext);
        }
        record_.started = LocalTimeNow();
        callStart = std::chrono::steady_clock::now();
    }
    BeginLibraryCall();
    int ret = -1;
    if (refusal != 0) {
        if (shape == CallShape::Creation) context_ = nullptr;  // the context held before is let go
        errno = refusal;
    } else {
        ret = Invoke(request);
    }
    if (observed) {
        record_.duration = std::chrono::duration_cast<std::chrono::microseconds>(
            std::chrono::steady_clock::now() - callStart);
        record_.unreadBefore = unreadBefore;
    }
    const bool success = ComposeStatus(shape, request, ret, results);
    if (observed) {
        record_.reachedLibrary = refusal == 0;
        Record(request, ret, success, results);
    }
}

// libmodbus would send a start address or count beyond 16 bits cut to its low bits, naming other
// registers, and it aborts the whole process when it builds a serial request for a context whose
// slave was never set. Such calls fail here instead, the way the library fails any other. A
// connect is refused when its link is not to be had.
int CallPath::Refusal(const CallRequest& request) {
    const CallShape shape = FunctionRow(request.function).shape;
    if (IsDataCall(shape)) {
        const CallArguments& a = request.arguments;
        const bool writesToo = request.function == LibraryFunction::WriteAndReadRegisters;
        const bool addressable =
            FitsSixteenBits(a.address) && (!TakesCount(shape) || FitsSixteenBits(a.count)) &&
            (!writesToo || (FitsSixteenBits(a.writeAddress) && FitsSixteenBits(a.writeCount))) &&
            (context_ == nullptr || modbus_get_slave(context_) != -1);
        // The one library call that takes no care of a null context, which it would read.
        const bool unguarded =
            context_ == nullptr && request.function == LibraryFunction::MaskWriteRegister;
        return addressable && !unguarded ? 0 : EINVAL;
    }
    if (request.function == LibraryFunction::Connect) {
        // Refused before the library opens anything, so a holder's link stays as it is.
        return link_.ReserveLink();
    }
    if (request.function == LibraryFunction::ReceiveConfirmation && context_ != nullptr &&
        !LibraryCanWaitOn(context_)) {
        return EBADF;  // as a read from a closed descriptor fails
    }
    return 0;
}

// A reply that came after its request had timed out still waits in the line or socket, and the
// library would take it for the answer to the next request: a master has nothing else pending
// before it sends, so whatever is there is discarded first.
int CallPath::FlushLine(bool observed) {
    if (context_ == nullptr) return kUnreadNotKnown;
    const int unread = observed ? link_.UnreadBytes() : kUnreadNotKnown;
    const int flushed = modbus_flush(context_);  // says nothing about the call that follows
    return unread == CallLink::kUnreadByTheFlush ? std::max(flushed, kUnreadNotKnown) : unread;
}

int CallPath::Invoke(const CallRequest& request) {
    const CallArguments& a = request.arguments;
    switch (request.function) {
        case LibraryFunction::NewRtu:
            // A context held before is left as it is: neither closed nor freed.
            context_ = modbus_new_rtu(a.device.c_str(), a.baud, a.parity, a.dataBits, a.stopBits);
            return context_ != nullptr ? 0 : -1;
        case LibraryFunction::NewTcp:
            context_ = modbus_new_tcp(a.ipAddress.c_str(), a.port);
            return context_ != nullptr ? 0 : -1;
        case LibraryFunction::SetSlave:
            return modbus_set_slave(context_, a.slave);
        case LibraryFunction::Connect:
            return Connect();
        case LibraryFunction::Close:
            link_.ReleaseLink();
            modbus_close(context_);
            return 0;
        case LibraryFunction::Free:
            // Free does not close first: a connected context is released as it stands.
            if (context_ != nullptr) {
                link_.ForgetLink();
                modbus_free(context_);
                context_ = nullptr;
            }
            return 0;
        case LibraryFunction::ReadBits:
            return modbus_read_bits(context_, a.address, a.count, request.bits.data());
        case LibraryFunction::ReadInputBits:
            return modbus_read_input_bits(context_, a.address, a.count, request.bits.data());
        case LibraryFunction::ReadRegisters:
            return modbus_read_registers(context_, a.address, a.count, request.registers.data());
        case LibraryFunction::ReadInputRegisters:
            return modbus_read_input_registers(context_, a.address, a.count,
                                               request.registers.data());
        case LibraryFunction::WriteBit:
            return modbus_write_bit(context_, a.address, request.bits[0]);
        case LibraryFunction::WriteRegister:
            return modbus_write_register(context_, a.address, request.registers[0]);
        case LibraryFunction::WriteBits:
            return modbus_write_bits(context_, a.address, a.count, request.bits.data());
        case LibraryFunction::WriteRegisters:
            return modbus_write_registers(context_, a.address, a.count, request.registers.data());
        case LibraryFunction::SetResponseTimeout:
            return modbus_set_response_timeout(context_, a.seconds, a.microseconds);
        case LibraryFunction::SetByteTimeout:
            return modbus_set_byte_timeout(context_, a.seconds, a.microseconds);
        case LibraryFunction::NewTcpPi:
            // The name is looked up at connect, as the library does it.
            context_ = modbus_new_tcp_pi(a.node.c_str(), a.service.c_str());
            return context_ != nullptr ? 0 : -1;
        case LibraryFunction::ReportSlaveId:
            return modbus_report_slave_id(context_, a.count, request.bits.data());
        case LibraryFunction::MaskWriteRegister:
            return modbus_mask_write_register(context_, a.address, a.andMask, a.orMask);
        case LibraryFunction::WriteAndReadRegisters:
            return modbus_write_and_read_registers(context_, a.writeAddress, a.writeCount,
                                                   request.writeRegisters.data(), a.address,
                                                   a.count, request.registers.data());
        case LibraryFunction::SendRawRequest:
            return modbus_send_raw_request(context_, request.bits.data(), a.count);
        case LibraryFunction::ReceiveConfirmation:
            return modbus_receive_confirmation(context_, request.bits.data());
        case LibraryFunction::RtuSetSerialMode:
            return modbus_rtu_set_serial_mode(context_, a.mode);
        case LibraryFunction::RtuGetSerialMode:
            return modbus_rtu_get_serial_mode(context_);
        case LibraryFunction::RtuSetRts:
            return modbus_rtu_set_rts(context_, a.mode);
        case LibraryFunction::RtuGetRts:
            return modbus_rtu_get_rts(context_);
        case LibraryFunction::RtuSetRtsDelay:
            return modbus_rtu_set_rts_delay(context_, a.rtsDelay);
        case LibraryFunction::RtuGetRtsDelay:
            return modbus_rtu_get_rts_delay(context_);
    }
    errno = EINVAL;
    return -1;
}

int CallPath::Connect() {
    const int ret = modbus_connect(context_);
    if (ret == -1) {
        // The connect's own error, kept across giving the reservation back.
        const int failure = modbus_read_errno();
        link_.ReleaseLink();
        errno = failure;
        return -1;
    }
    if (const int refusal = link_.ClaimLink(); refusal != 0) {
        // A link other than the one asked for is no success: it is closed again at once.
        modbus_close(context_);
        errno = refusal;
        return -1;
    }
    return ret;
}

// A creation, close and free leave the return value kept before as it is. A read or multiple
// write succeeded when it returned its count; -1 is always a failure.
bool CallPath::ComposeStatus(CallShape shape, const CallRequest& request, int ret,
                             const CallResults& results) {
    bool success = ret != -1;
    switch (shape) {
        case CallShape::Creation:
            ComposeErrnoStatus(results, success);
            return success;
        case CallShape::NoResult:
            ComposeNoResultStatus(results);
            return true;
        case CallShape::Read:
        case CallShape::MultipleWrite:
            success = success && ret == request.arguments.count;
            break;
        case CallShape::SingleWrite:
            success = ret == 1;
            break;
        case CallShape::ReturnValue:
        case CallShape::Exchange:
        case CallShape::RawSend:
        case CallShape::RawReceive:
            break;
    }
    results.ret = ret;
    ComposeReturnValueStatus(results, ret, success);
    return success;
}

void CallPath::Record(const CallRequest& request, int ret, bool success,
                      const CallResults& results) {
    const CallShape shape = FunctionRow(request.function).shape;
    const int count = shape == CallShape::SingleWrite ? 1 : request.arguments.count;
    const bool writes = shape == CallShape::SingleWrite || shape == CallShape::MultipleWrite;
    const bool read = shape == CallShape::Read && success;
    record_.function = request.function;
    record_.arguments = request.arguments;
    CopyFirst<std::uint8_t>(record_.writtenBits, request.bits, writes ? count : 0);
    CopyFirst<std::uint16_t>(record_.writtenRegisters, request.registers, writes ? count : 0);
    CopyFirst<std::uint8_t>(record_.readBits, request.bits, read ? count : 0);
    CopyFirst<std::uint16_t>(record_.readRegisters, request.registers, read ? count : 0);
    if (request.function == LibraryFunction::WriteAndReadRegisters) {
        CopyFirst<std::uint16_t>(record_.writtenRegisters, request.writeRegisters,
                                 request.arguments.writeCount);
    }
    // A raw request as asked for; a confirmation as taken; an identity as far as it was copied.
    const int bytes = shape == CallShape::RawSend                 ? count
                      : shape == CallShape::RawReceive && success ? ret
                      : shape == CallShape::Exchange && success   ? std::min(ret, count)
                                                                  : 0;
    CopyFirst<std::uint8_t>(record_.bytes, request.bits, bytes);
    record_.ret = ret;
    record_.errorNumber = success ? 0 : results.errorNumber;
    record_.status = results.status;
    record_.context = context_;
    record_.repetition = request.repetition;
    for (CallObserver* observer : observers_) observer->OnCallRecorded(record_);
}
