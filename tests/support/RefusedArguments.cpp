// Start addresses and lengths outside 0 to 65535, in every read and write that takes them.

#include "support/RefusedArgumentTest.h"

namespace {

// Status line of the answered read in each read row, where two items are asked for at address 0.
// Rows keep only a pointer to this text, so it must outlive them, as a namespace-scope array does.
constexpr char kTwoRead[] = "ret = 2 : No error\n";
// For the single coil and register writes, which have no length field and report one item written.
constexpr char kOneWritten[] = "ret = 1 : No error\n";
// Same text as kTwoRead, but here the 2 counts the values sent from the row's data field.
constexpr char kTwoWritten[] = "ret = 2 : No error\n";

// A paste longer than the 99 characters a field reads, which read as 2147483647.
QString LongPaste() {
    // Its low 16 bits are 65535, so if it were cut instead of refused it would pass for the
    // highest address or length in range.
    return QString(150, QChar('9'));
}

}  // namespace

// In the address rows the answered click uses address 0, in the length rows length 2; the same
// field then takes the refused value while the others stay as typed. Several values are chosen
// because their cut form looks valid: 65536 becomes address 0 and -65534 becomes length 2, both
// exactly the answered click, so a request cut that way would succeed with plausible data. 70000
// would become 4464 and 65537 would become 1. Write rows give 0 as their data field, which skips
// the check that the shown values were emptied.
std::vector<RefusedArgument> RefusedArguments() {
    // clang-format off
    return {
        // Start addresses.
        {"ReadCoilsAt70000",             IDC_BTN_READ_BITS,            IDC_EDIT_RB_ADDR,  {{IDC_EDIT_RB_NB, "2"}},   "0", kTwoRead,    IDC_EDIT_RB_DATA,  "70000"},
        {"ReadDiscreteInputsAt70000",    IDC_BTN_READ_INPUT_BITS,      IDC_EDIT_RIB_ADDR, {{IDC_EDIT_RIB_NB, "2"}},  "0", kTwoRead,    IDC_EDIT_RIB_DATA, "70000"},
        {"ReadHoldingRegistersAt70000",  IDC_BTN_READ_REGISTERS,       IDC_EDIT_RR_ADDR,  {{IDC_EDIT_RR_NB, "2"}},   "0", kTwoRead,    IDC_EDIT_RR_DATA,  "70000"},
        {"ReadHoldingRegistersAt65536",  IDC_BTN_READ_REGISTERS,       IDC_EDIT_RR_ADDR,  {{IDC_EDIT_RR_NB, "2"}},   "0", kTwoRead,    IDC_EDIT_RR_DATA,  "65536"},
        {"ReadHoldingRegistersAtMinus1", IDC_BTN_READ_REGISTERS,       IDC_EDIT_RR_ADDR,  {{IDC_EDIT_RR_NB, "2"}},   "0", kTwoRead,    IDC_EDIT_RR_DATA,  "-1"},
        {"ReadHoldingRegistersAtAPaste", IDC_BTN_READ_REGISTERS,       IDC_EDIT_RR_ADDR,  {{IDC_EDIT_RR_NB, "2"}},   "0", kTwoRead,    IDC_EDIT_RR_DATA,  LongPaste()},
        {"ReadInputRegistersAt70000",    IDC_BTN_READ_INPUT_REGISTERS, IDC_EDIT_RIR_ADDR, {{IDC_EDIT_RIR_NB, "2"}},  "0", kTwoRead,    IDC_EDIT_RIR_DATA, "70000"},
        {"WriteCoilAt70000",             IDC_BTN_WRITE_BIT,            IDC_EDIT_WB_ADDR,  {{IDC_EDIT_WB_DATA, "1"}}, "0", kOneWritten, 0,                 "70000"},
        {"WriteRegisterAt70000",         IDC_BTN_WRITE_REGISTER,       IDC_EDIT_WR_ADDR,  {{IDC_EDIT_WR_DATA, "1"}}, "0", kOneWritten, 0,                 "70000"},
        {"WriteRegisterAtMinus1",        IDC_BTN_WRITE_REGISTER,       IDC_EDIT_WR_ADDR,  {{IDC_EDIT_WR_DATA, "1"}}, "0", kOneWritten, 0,                 "-1"},
        {"WriteCoilsAt65537",            IDC_BTN_WRITE_BITS,           IDC_EDIT_WBS_ADDR, {{IDC_EDIT_WBS_NB, "2"}, {IDC_EDIT_WBS_DATA, "1 1"}}, "0", kTwoWritten, 0, "65537"},
        {"WriteRegistersAt65537",        IDC_BTN_WRITE_REGISTERS,      IDC_EDIT_WRS_ADDR, {{IDC_EDIT_WRS_NB, "2"}, {IDC_EDIT_WRS_DATA, "1 2"}}, "0", kTwoWritten, 0, "65537"},
        // Lengths: -1 would go out as 65535, -65534 as 2, 65536 as 0.
        {"ReadCoilsLengthMinus1",             IDC_BTN_READ_BITS,            IDC_EDIT_RB_NB,  {{IDC_EDIT_RB_ADDR, "0"}},  "2", kTwoRead, IDC_EDIT_RB_DATA,  "-1"},
        {"ReadDiscreteInputsLength65536",     IDC_BTN_READ_INPUT_BITS,      IDC_EDIT_RIB_NB, {{IDC_EDIT_RIB_ADDR, "0"}}, "2", kTwoRead, IDC_EDIT_RIB_DATA, "65536"},
        {"ReadHoldingRegistersLengthMinus3",  IDC_BTN_READ_REGISTERS,       IDC_EDIT_RR_NB,  {{IDC_EDIT_RR_ADDR, "0"}},  "2", kTwoRead, IDC_EDIT_RR_DATA,  "-3"},
        {"ReadHoldingRegistersLengthMinus65534", IDC_BTN_READ_REGISTERS,    IDC_EDIT_RR_NB,  {{IDC_EDIT_RR_ADDR, "0"}},  "2", kTwoRead, IDC_EDIT_RR_DATA,  "-65534"},
        {"ReadInputRegistersLengthAPaste",    IDC_BTN_READ_INPUT_REGISTERS, IDC_EDIT_RIR_NB, {{IDC_EDIT_RIR_ADDR, "0"}}, "2", kTwoRead, IDC_EDIT_RIR_DATA, LongPaste()},
        {"WriteCoilsLengthMinus1",            IDC_BTN_WRITE_BITS,           IDC_EDIT_WBS_NB, {{IDC_EDIT_WBS_ADDR, "0"}, {IDC_EDIT_WBS_DATA, "1 1"}}, "2", kTwoWritten, 0, "-1"},
        {"WriteRegistersLengthMinus1",        IDC_BTN_WRITE_REGISTERS,      IDC_EDIT_WRS_NB, {{IDC_EDIT_WRS_ADDR, "0"}, {IDC_EDIT_WRS_DATA, "1 2"}}, "2", kTwoWritten, 0, "-1"},
        {"WriteRegistersLength65536",         IDC_BTN_WRITE_REGISTERS,      IDC_EDIT_WRS_NB, {{IDC_EDIT_WRS_ADDR, "0"}, {IDC_EDIT_WRS_DATA, "1 2"}}, "2", kTwoWritten, 0, "65536"},
    };
    // clang-format on
}
