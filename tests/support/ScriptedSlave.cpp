#include "ScriptedSlave.h"

#include <modbus.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>

namespace {

constexpr int kLateByMs = 1000;          // twice the master's response time-out
constexpr int kAnsweredBoundMs = 30000;  // only a hung slave takes this long
constexpr int kMbapLength = 7;
constexpr int kRtuFixedRequestLength = 8;     // address, function, four bytes of fields, CRC
constexpr int kRtuByteCountOffset = 6;        // in FC15 and FC16 requests
constexpr int kRtuMultipleWriteOverhead = 9;  // those requests' bytes besides their data
constexpr std::uint8_t kJunk = 0x5A;
constexpr std::uint8_t kTrailing[] = {0xEE, 0xEE, 0xEE, 0xEE};
constexpr std::size_t kCutBytes = 3;
constexpr unsigned kUnknownFunction = 0x41;  // a user-defined code, which libmodbus does not know

// The Modbus RTU CRC, worked bit by bit from the low end; the frame carries its low byte first.
std::uint16_t Crc16(const std::uint8_t* data, std::size_t length) {
    std::uint16_t crc = 0xFFFF;
    for (std::size_t i = 0; i < length; ++i) {
        crc ^= data[i];
        for (int bit = 0; bit < 8; ++bit) crc = (crc & 1) != 0 ? (crc >> 1) ^ 0xA001 : crc >> 1;
    }
    return crc;
}

// A write may take only part of the bytes or be interrupted by a signal, so it goes on from where
// it stopped; any other failure returns false, which closes the connection.
bool WriteAll(int fd, const std::vector<std::uint8_t>& bytes) {
    std::size_t written = 0;
    while (written < bytes.size()) {
        const ssize_t n = write(fd, bytes.data() + written, bytes.size() - written);
        if (n == -1 && errno == EINTR) continue;
        if (n <= 0) return false;
        written += static_cast<std::size_t>(n);
    }
    return true;
}

// Keeps just the low 8 bits of each value, so callers split wider numbers themselves.
void Append(std::vector<std::uint8_t>& to, std::initializer_list<unsigned> bytes) {
    for (unsigned byte : bytes) to.push_back(static_cast<std::uint8_t>(byte));
}

}  // namespace

// Serving starts in the body, once every member is built, because the callback uses the script,
// the mutex and the input buffers.
ScriptedSlave::ScriptedSlave(Transport transport, int slaveId,
                             std::unique_ptr<LoopbackTransport> loopback)
    : transport_(transport), slaveId_(slaveId), loopback_(std::move(loopback)) {
    loopback_->Start([this](int fd) { return Receive(fd); });
}

std::unique_ptr<ScriptedSlave> ScriptedSlave::Open(Transport transport, int slaveId,
                                                   std::string* error) {
    std::unique_ptr<LoopbackTransport> loopback =
        transport == Transport::Tcp ? LoopbackTransport::ListenTcp("127.0.0.1", 0, error)
                                    : LoopbackTransport::OpenPseudoTerminal(error);
    if (!loopback) return nullptr;
    return std::unique_ptr<ScriptedSlave>(
        new ScriptedSlave(transport, slaveId, std::move(loopback)));
}

// Serving stops before any member is destroyed, since the callback still refers to this object.
ScriptedSlave::~ScriptedSlave() {
    loopback_->Stop();
}

void ScriptedSlave::ScriptNext(Fault fault, int exceptionCode) {
    std::lock_guard lock(mutex_);
    script_.push_back({fault, exceptionCode, kLateByMs});
}

void ScriptedSlave::ScriptNextLateBy(int milliseconds) {
    std::lock_guard lock(mutex_);
    script_.push_back({Fault::Late, 0, milliseconds});
}

ScriptedSlave::Exchange ScriptedSlave::LastExchange() {
    std::lock_guard lock(mutex_);
    return lastExchange_;
}

// The count runs from the slave's creation, not from this call, so a count already reached returns
// at once.
bool ScriptedSlave::WaitForAnswered(int count) {
    std::unique_lock lock(mutex_);
    return answeredChanged_.wait_for(lock, std::chrono::milliseconds(kAnsweredBoundMs),
                                     [&] { return answered_ >= count; });
}

int ScriptedSlave::Received() {
    std::lock_guard lock(mutex_);
    return received_;
}

// The high byte is the request number and the low byte the address: request 3 at address 16 gives
// 0x0310. Both keep 8 bits, so values repeat after 256 requests or 256 addresses.
std::uint16_t ScriptedSlave::RegisterValue(int request, int address) {
    return static_cast<std::uint16_t>(request << 8 | (address & 0xFF));
}

bool ScriptedSlave::Receive(int fd) {
    std::uint8_t bytes[MODBUS_TCP_MAX_ADU_LENGTH];
    const ssize_t n = read(fd, bytes, sizeof bytes);
    std::vector<std::uint8_t>& input = inputs_[fd];
    if (n > 0) input.insert(input.end(), bytes, bytes + n);
    // A line stays open for the slave's life; a TCP connection ends with its peer.
    const bool keep = n > 0 ? AnswerRequests(fd, input) : transport_ == Transport::Rtu;
    if (!keep) inputs_.erase(fd);
    return keep;
}

// A TCP header gives the length of what follows its first 6 bytes: a field of 6 means 12 bytes in
// all. RTU has no length field, so the function code decides: a read takes 8 bytes, and a write of
// two registers, with byte count 4, takes 9 + 4 = 13.
std::size_t ScriptedSlave::RequestLength(const std::vector<std::uint8_t>& input) const {
    std::size_t length = 0;
    if (transport_ == Transport::Tcp) {
        if (input.size() >= kMbapLength - 1)
            length = (kMbapLength - 1) + (input[4] << 8 | input[5]);
    } else if (input.size() >= 2) {
        const bool multipleWrite = input[1] == MODBUS_FC_WRITE_MULTIPLE_COILS ||
                                   input[1] == MODBUS_FC_WRITE_MULTIPLE_REGISTERS;
        if (!multipleWrite) {
            length = kRtuFixedRequestLength;
        } else if (input.size() > kRtuByteCountOffset) {
            length = kRtuMultipleWriteOverhead + input[kRtuByteCountOffset];
        }
    }
    return length != 0 && input.size() >= length ? length : 0;
}

bool ScriptedSlave::AnswerRequests(int fd, std::vector<std::uint8_t>& input) {
    while (const std::size_t length = RequestLength(input)) {
        int number = 0;
        Step step{Fault::None, 0, 0};
        {
            // The lock covers only the bookkeeping: Answer may wait out a long delay and takes the
            // same mutex itself.
            std::lock_guard lock(mutex_);
            number = ++received_;
            if (!script_.empty()) {
                step = script_.front();
                script_.pop_front();
            }
        }
        const bool keep = Answer(fd, input.data(), length, number, step);
        // Erased only after the answer, because the request pointer leads into this buffer.
        input.erase(input.begin(), input.begin() + static_cast<std::ptrdiff_t>(length));
        MarkAnswered();
        if (!keep) return false;
    }
    return true;
}

bool ScriptedSlave::Answer(int fd, const std::uint8_t* request, std::size_t length, int number,
                           const Step& step) {
    if (step.fault == Fault::Silence) return true;
    if (step.fault == Fault::ConnectionReset) {
        const linger abort{1, 0};  // closing now sends a reset, not an orderly end
        setsockopt(fd, SOL_SOCKET, SO_LINGER, &abort, sizeof abort);
        return false;
    }
    const std::uint8_t* pdu = request + (transport_ == Transport::Tcp ? kMbapLength : 1);
    std::vector<std::uint8_t> reply;
    if (step.fault == Fault::Exception || pdu[0] != MODBUS_FC_READ_HOLDING_REGISTERS) {
        const int code =
            step.fault == Fault::Exception ? step.exceptionCode : MODBUS_EXCEPTION_ILLEGAL_FUNCTION;
        Append(reply, {pdu[0] | 0x80u, static_cast<unsigned>(code)});
    } else {
        const int address = pdu[1] << 8 | pdu[2];
        int count = pdu[3] << 8 | pdu[4];
        if (step.fault == Fault::ByteCountDisagrees) --count;
        const unsigned function =
            step.fault == Fault::WrongFunction     ? MODBUS_FC_READ_INPUT_REGISTERS
            : step.fault == Fault::UnknownFunction ? kUnknownFunction
                                                   : MODBUS_FC_READ_HOLDING_REGISTERS;
        Append(reply, {function, static_cast<unsigned>(2 * count)});
        for (int i = 0; i < count; ++i) {
            const unsigned value = RegisterValue(number, address + i);
            Append(reply, {value >> 8, value & 0xFF});
        }
    }
    if (step.fault == Fault::Late && !loopback_->Delay(step.lateByMs)) return true;
    std::vector<std::uint8_t> frame = step.fault == Fault::Echo
                                          ? std::vector<std::uint8_t>(request, request + length)
                                          : Frame(request, std::move(reply), step);
    {
        std::lock_guard lock(mutex_);
        lastExchange_ = {{request, request + length}, frame};
    }
    return WriteAll(fd, frame);
}

std::vector<std::uint8_t> ScriptedSlave::Frame(const std::uint8_t* request,
                                               std::vector<std::uint8_t> pdu,
                                               const Step& step) const {
    const Fault fault = step.fault;
    std::vector<std::uint8_t> frame;
    if (fault == Fault::JunkBefore) frame.push_back(kJunk);
    const unsigned wrongBy = fault == Fault::WrongSlave ? 1 : 0;
    if (transport_ == Transport::Tcp) {
        const unsigned transaction =
            (request[0] << 8 | request[1]) + (fault == Fault::WrongTransactionId ? 1 : 0);
        const std::size_t length =
            1 + pdu.size() + (fault == Fault::Oversized ? sizeof kTrailing : 0);
        Append(frame, {transaction >> 8 & 0xFF, transaction & 0xFF, 0, 0,
                       static_cast<unsigned>(length >> 8), static_cast<unsigned>(length & 0xFF),
                       request[6] + wrongBy});
        frame.insert(frame.end(), pdu.begin(), pdu.end());
    } else {
        const std::size_t start = frame.size();
        Append(frame, {static_cast<unsigned>(slaveId_) + wrongBy});
        frame.insert(frame.end(), pdu.begin(), pdu.end());
        std::uint16_t crc = Crc16(frame.data() + start, frame.size() - start);
        if (fault == Fault::BadCrc) crc ^= 0xFFFF;
        Append(frame, {crc & 0xFFu, crc >> 8u & 0xFFu});
    }
    if (fault == Fault::Oversized)
        frame.insert(frame.end(), std::begin(kTrailing), std::end(kTrailing));
    if (fault == Fault::CutShort) frame.resize(frame.size() - kCutBytes);
    if (fault == Fault::Garbled) {
        // Each bit read where another rate puts it: the slave address and function code as well.
        for (std::uint8_t& byte : frame) byte = static_cast<std::uint8_t>(byte << 1 | 1);
    }
    return frame;
}

// Runs for silent and failed answers too, so a waiting test is not held up by them.
void ScriptedSlave::MarkAnswered() {
    {
        std::lock_guard lock(mutex_);
        ++answered_;
    }
    answeredChanged_.notify_all();
}
