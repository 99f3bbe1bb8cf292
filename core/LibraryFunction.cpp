#include "LibraryFunction.h"

#include <iterator>

namespace {

using F = LibraryFunction;
using S = CallShape;

// In the enumeration's order, which FunctionRow relies on.
constexpr LibraryFunctionRow kFunctions[] = {
    {F::NewRtu, "modbus_new_rtu", S::Creation},
    {F::NewTcp, "modbus_new_tcp", S::Creation},
    {F::SetSlave, "modbus_set_slave", S::ReturnValue},
    {F::Connect, "modbus_connect", S::ReturnValue},
    {F::Close, "modbus_close", S::NoResult},
    {F::Free, "modbus_free", S::NoResult},
    {F::ReadBits, "modbus_read_bits", S::Read},
    {F::ReadInputBits, "modbus_read_input_bits", S::Read},
    {F::ReadRegisters, "modbus_read_registers", S::Read},
    {F::ReadInputRegisters, "modbus_read_input_registers", S::Read},
    {F::WriteBit, "modbus_write_bit", S::SingleWrite},
    {F::WriteRegister, "modbus_write_register", S::SingleWrite},
    {F::WriteBits, "modbus_write_bits", S::MultipleWrite},
    {F::WriteRegisters, "modbus_write_registers", S::MultipleWrite},
    {F::SetResponseTimeout, "modbus_set_response_timeout", S::ReturnValue},
    {F::SetByteTimeout, "modbus_set_byte_timeout", S::ReturnValue},
    {F::NewTcpPi, "modbus_new_tcp_pi", S::Creation},
    {F::ReportSlaveId, "modbus_report_slave_id", S::Exchange},
    {F::MaskWriteRegister, "modbus_mask_write_register", S::SingleWrite},
    {F::WriteAndReadRegisters, "modbus_write_and_read_registers", S::Read},
    {F::SendRawRequest, "modbus_send_raw_request", S::RawSend},
    {F::ReceiveConfirmation, "modbus_receive_confirmation", S::RawReceive},
    {F::RtuSetSerialMode, "modbus_rtu_set_serial_mode", S::ReturnValue},
    {F::RtuGetSerialMode, "modbus_rtu_get_serial_mode", S::ReturnValue},
    {F::RtuSetRts, "modbus_rtu_set_rts", S::ReturnValue},
    {F::RtuGetRts, "modbus_rtu_get_rts", S::ReturnValue},
    {F::RtuSetRtsDelay, "modbus_rtu_set_rts_delay", S::ReturnValue},
    {F::RtuGetRtsDelay, "modbus_rtu_get_rts_delay", S::ReturnValue},
};

constexpr bool InEnumerationOrder() {
    for (std::size_t i = 0; i < std::size(kFunctions); ++i) {
        if (static_cast<std::size_t>(kFunctions[i].function) != i) return false;
    }
    return true;
}
static_assert(InEnumerationOrder());
static_assert(std::size(kFunctions) == static_cast<std::size_t>(F::RtuGetRtsDelay) + 1);

}  // namespace

const LibraryFunctionRow& FunctionRow(LibraryFunction function) {
    return kFunctions[static_cast<std::size_t>(function)];
}
