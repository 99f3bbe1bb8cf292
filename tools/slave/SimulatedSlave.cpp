#include "SimulatedSlave.h"

#include <algorithm>
#include <cerrno>
#include <cstdint>

namespace {

constexpr int kBits = 4096;
constexpr int kRegisters = 512;
constexpr int kSerialBaud = 9600;
constexpr int kRtuChecksumLength = 2;
// libmodbus sleeps for the server's response time-out before an exception, and waits that long
// for another slave's answer after a request it ignores. A simulated slave has neither a line
// to settle nor other slaves, so the shortest time-out the library takes makes both immediate.
constexpr std::uint32_t kServerResponseTimeoutUs = 1;

// Recognisable contents: coils alternate, every third input is on, holding register i holds i,
// input register i holds 0xA000 + i.
void FillRecognisably(modbus_mapping_t& mapping) {
    for (int i = 0; i < kBits; ++i) {
        mapping.tab_bits[i] = i % 2 == 0;
        mapping.tab_input_bits[i] = i % 3 == 0;
    }
    for (int i = 0; i < kRegisters; ++i) {
        mapping.tab_registers[i] = static_cast<std::uint16_t>(i);
        mapping.tab_input_registers[i] = static_cast<std::uint16_t>(0xA000 + i);
    }
}

std::string LibraryError(const std::string& what) {
    return what + ": " + modbus_strerror(errno);
}

}  // namespace

SimulatedSlave::SimulatedSlave(std::unique_ptr<LoopbackTransport> transport, modbus_t* context)
    : transport_(std::move(transport)),
      context_(context),
      mapping_(modbus_mapping_new(kBits, kBits, kRegisters, kRegisters)),
      checksumLength_(transport_->DevicePath().empty() ? 0 : kRtuChecksumLength) {
    FillRecognisably(*mapping_);
    modbus_set_response_timeout(context_, 0, kServerResponseTimeoutUs);
    transport_->Start([this](int fd) { return AnswerRequest(fd); });
}

std::unique_ptr<SimulatedSlave> SimulatedSlave::ListenTcp(const std::string& address, int port,
                                                          std::string* error) {
    std::unique_ptr<LoopbackTransport> transport =
        LoopbackTransport::ListenTcp(address, port, error);
    if (!transport) return nullptr;
    // The context only frames and answers; the transport listens and accepts.
    modbus_t* context = modbus_new_tcp(address.c_str(), transport->Port());
    if (context == nullptr) {
        *error = LibraryError("cannot create a TCP server on " + address);
        return nullptr;
    }
    return std::unique_ptr<SimulatedSlave>(new SimulatedSlave(std::move(transport), context));
}

std::unique_ptr<SimulatedSlave> SimulatedSlave::OpenRtu(int slaveId, std::string* error) {
    std::unique_ptr<LoopbackTransport> transport = LoopbackTransport::OpenPseudoTerminal(error);
    if (!transport) return nullptr;
    modbus_t* context = modbus_new_rtu(transport->DevicePath().c_str(), kSerialBaud, 'N', 8, 1);
    if (context == nullptr || modbus_set_slave(context, slaveId) == -1) {
        *error = LibraryError("cannot serve slave ID " + std::to_string(slaveId));
        if (context != nullptr) modbus_free(context);
        return nullptr;
    }
    return std::unique_ptr<SimulatedSlave>(new SimulatedSlave(std::move(transport), context));
}

SimulatedSlave::~SimulatedSlave() {
    Stop();
    modbus_mapping_free(mapping_);
    modbus_free(context_);
}

void SimulatedSlave::Stop() {
    transport_->Stop();
}

bool SimulatedSlave::AnswerRequest(int fd) {
    modbus_set_socket(context_, fd);
    std::uint8_t request[MODBUS_TCP_MAX_ADU_LENGTH];
    const int length = modbus_receive(context_, request);
    if (length == 0) {
        // A request for another slave: the library now takes the next message for that slave's
        // answer. Let it look for one at once, so that it never swallows the next request.
        modbus_receive(context_, request);
        return true;
    }
    if (length == -1) return false;
    const int offset = modbus_get_header_length(context_);
    Request answered{};
    answered.pdu.assign(request + offset, request + std::max(offset, length - checksumLength_));
    const auto word = [&pdu = answered.pdu](std::size_t at) {
        return at + 2 <= pdu.size() ? pdu[at] << 8 | pdu[at + 1] : 0;
    };
    answered.unit = request[offset - 1];
    answered.function = answered.pdu.empty() ? 0 : answered.pdu[0];
    answered.address = word(1);
    answered.countOrValue = word(3);
    std::lock_guard lock(mutex_);
    requests_.push_back(std::move(answered));
    modbus_reply(context_, request, length, mapping_);
    return true;
}

void SimulatedSlave::WithMapping(const std::function<void(modbus_mapping_t&)>& use) {
    std::lock_guard lock(mutex_);
    use(*mapping_);
}

std::uint16_t SimulatedSlave::HoldingRegister(int address) {
    std::lock_guard lock(mutex_);
    return mapping_->tab_registers[address];
}

std::vector<SimulatedSlave::Request> SimulatedSlave::Requests() {
    std::lock_guard lock(mutex_);
    return requests_;
}
