/*
 * Finds the libmodbus function name for a clicked button by a linear search of a constant table,
 * taking the creation button's name from the caller instead.
 */
#include "LibraryFunctions.h"

#include "res/resource.h"

namespace {

struct ButtonFunction {
    int id;
    const char* function;
};

constexpr ButtonFunction kButtonFunctions[] = {
    {IDC_BTN_CONNECT, "modbus_connect"},
    {IDC_BTN_CLOSE, "modbus_close"},
    {IDC_BTN_FREE, "modbus_free"},
    {IDC_BTN_SET_SLAVE, "modbus_set_slave"},
    {IDC_BTN_READ_BITS, "modbus_read_bits"},
    {IDC_BTN_READ_INPUT_BITS, "modbus_read_input_bits"},
    {IDC_BTN_READ_REGISTERS, "modbus_read_registers"},
    {IDC_BTN_READ_INPUT_REGISTERS, "modbus_read_input_registers"},
    {IDC_BTN_WRITE_BIT, "modbus_write_bit"},
    {IDC_BTN_WRITE_REGISTER, "modbus_write_register"},
    {IDC_BTN_WRITE_BITS, "modbus_write_bits"},
    {IDC_BTN_WRITE_REGISTERS, "modbus_write_registers"},
};

}  // namespace

// The creation button is tested first because it has no row in the table. The returned table names
// are string literals, so callers may keep the pointer.
const char* LibraryFunctionOf(int controlId, const char* newContextFunction) {
    if (controlId == IDC_BTN_NEW) return newContextFunction;
    for (const ButtonFunction& row : kButtonFunctions) {
        if (row.id == controlId) return row.function;
    }
    return nullptr;
}
