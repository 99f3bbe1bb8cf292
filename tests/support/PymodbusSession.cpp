/*
 * Two ordered scripts of window clicks and the answers expected of a pymodbus slave, which
 * PymodbusPeerTest types, clicks and compares row by row. The rows share the slave's memory: a
 * write changes what later reads must show, so moving, dropping or adding a row can alter the data
 * expected further down. Addresses and lengths are typed in decimal, register values in
 * hexadecimal. Each script assumes contents the other has not touched: the first leaves 0012 in
 * register 19, where the second expects 1013, so they cannot follow one another on one slave.
 */
#include "res/resource.h"
#include "support/PymodbusPeerTest.h"

// Untouched contents follow the address here: even coils read 1, and holding register n reads
// 0x1000 + n, so register 21 gives 1015. Writes pick values that differ from these, so that a lost
// write shows: coils 40 to 43 would read 1 0 1 0, but read 0 1 1 0 after FC15. The last read must
// also empty the data field, which still holds the three registers of the read before it.
const std::vector<PeerStep>& PymodbusSession() {
    // Built on the first call and kept until the program ends, so the reference returned stays
    // valid.
    static const std::vector<PeerStep> steps = {
        {"FC1",
         IDC_BTN_READ_BITS,
         {{IDC_EDIT_RB_ADDR, "3"}, {IDC_EDIT_RB_NB, "4"}},
         IDC_EDIT_RB_DATA,
         "0 1 0 1 ",
         "ret = 4 : No error\n"},
        {"FC2",
         IDC_BTN_READ_INPUT_BITS,
         {{IDC_EDIT_RIB_ADDR, "0"}, {IDC_EDIT_RIB_NB, "4"}},
         IDC_EDIT_RIB_DATA,
         "1 0 0 1 ",
         "ret = 4 : No error\n"},
        {"FC3",
         IDC_BTN_READ_REGISTERS,
         {{IDC_EDIT_RR_ADDR, "5"}, {IDC_EDIT_RR_NB, "2"}},
         IDC_EDIT_RR_DATA,
         "1005 1006 ",
         "ret = 2 : No error\n"},
        {"FC4",
         IDC_BTN_READ_INPUT_REGISTERS,
         {{IDC_EDIT_RIR_ADDR, "7"}, {IDC_EDIT_RIR_NB, "1"}},
         IDC_EDIT_RIR_DATA,
         "2007 ",
         "ret = 1 : No error\n"},
        {"FC5",
         IDC_BTN_WRITE_BIT,
         {{IDC_EDIT_WB_ADDR, "1"}, {IDC_EDIT_WB_DATA, "1"}},
         0,
         "",
         "ret = 1 : No error\n"},
        {"FC5 read back",
         IDC_BTN_READ_BITS,
         {{IDC_EDIT_RB_ADDR, "0"}, {IDC_EDIT_RB_NB, "3"}},
         IDC_EDIT_RB_DATA,
         "1 1 1 ",
         "ret = 3 : No error\n"},
        {"FC6",
         IDC_BTN_WRITE_REGISTER,
         {{IDC_EDIT_WR_ADDR, "20"}, {IDC_EDIT_WR_DATA, "beef"}},
         0,
         "",
         "ret = 1 : No error\n"},
        {"FC15",
         IDC_BTN_WRITE_BITS,
         {{IDC_EDIT_WBS_ADDR, "40"}, {IDC_EDIT_WBS_NB, "3"}, {IDC_EDIT_WBS_DATA, "0 1 1"}},
         0,
         "",
         "ret = 3 : No error\n"},
        {"FC15 read back",
         IDC_BTN_READ_BITS,
         {{IDC_EDIT_RB_ADDR, "40"}, {IDC_EDIT_RB_NB, "4"}},
         IDC_EDIT_RB_DATA,
         "0 1 1 0 ",
         "ret = 4 : No error\n"},
        {"FC16",
         IDC_BTN_WRITE_REGISTERS,
         {{IDC_EDIT_WRS_ADDR, "19"}, {IDC_EDIT_WRS_NB, "1"}, {IDC_EDIT_WRS_DATA, "12"}},
         0,
         "",
         "ret = 1 : No error\n"},
        {"FC6 and FC16 read back",
         IDC_BTN_READ_REGISTERS,
         {{IDC_EDIT_RR_ADDR, "19"}, {IDC_EDIT_RR_NB, "3"}},
         IDC_EDIT_RR_DATA,
         "0012 beef 1015 ",
         "ret = 3 : No error\n"},
        {"Beyond the slave's registers",
         IDC_BTN_READ_REGISTERS,
         {{IDC_EDIT_RR_ADDR, "1999"}, {IDC_EDIT_RR_NB, "5"}},
         IDC_EDIT_RR_DATA,
         "",
         "ret = -1 : Illegal data address\n"},
    };
    return steps;
}

// FC22 keeps the bits set in the AND mask and takes the others from the OR mask: 0x1012 AND 0x00f2
// is 0x12, 0x25 AND NOT 0x00f2 is 0x05, together 0x17; a plain OR would give 0x37. FC23 writes
// before it reads, so cafe at 31 returns in the same click, after the beef an earlier row left at
// 30. As float32, 23.456 is 0x41bba5e3, and CDAB sends the low word first. Rows that only need
// FC23's read write a 0 to register 60, which no row reads.
const std::vector<MoreCallRow>& PymodbusMoreCallsSession() {
    using F = LibraryFunction;
    using namespace more_call_rows;
    // clang-format off
    static const std::vector<MoreCallRow> steps = {
        // pymodbus reports its identity's bytes, then the run indicator last.
        {"FC17", {{IDC_EDIT_RSI_MAX, u"255"}}, IDC_BTN_REPORT_SLAVE_ID, F::ReportSlaveId, u"ret = 9 : No error\n", kTried, {{IDC_EDIT_RSI_BYTES, u"50 79 6d 6f 64 62 75 73 ff "}, {IDC_EDIT_RSI_ID, u"50"}, {IDC_EDIT_RSI_RUN, u"79"}, {IDC_EDIT_RSI_DATA, u"modbus."}}},
        // 0x1012 AND 0xF2 OR 0x25 makes 0x17.
        {"FC22", {{IDC_EDIT_MASK_ADDR, u"18"}, {IDC_EDIT_MASK_AND, u"f2"}, {IDC_EDIT_MASK_OR, u"25"}}, IDC_BTN_MASK_WRITE_REGISTER, F::MaskWriteRegister, u"ret = 1 : No error\n", kTried, {}},
        {"FC23 reads FC22's register back", {{IDC_EDIT_WRR_WRITE_ADDR, u"30"}, {IDC_EDIT_WRR_WRITE_NB, u"1"}, {IDC_EDIT_WRR_WRITE_DATA, u"beef"}, {IDC_EDIT_WRR_READ_ADDR, u"17"}, {IDC_EDIT_WRR_READ_NB, u"3"}}, IDC_BTN_WRITE_AND_READ_REGISTERS, F::WriteAndReadRegisters, u"ret = 3 : No error\n", kTried, {{IDC_EDIT_WRR_READ_DATA, u"1011 0017 1013 "}}},
        {"FC23 reads its own write back", {{IDC_EDIT_WRR_WRITE_ADDR, u"31"}, {IDC_EDIT_WRR_WRITE_NB, u"1"}, {IDC_EDIT_WRR_WRITE_DATA, u"cafe"}, {IDC_EDIT_WRR_READ_ADDR, u"30"}, {IDC_EDIT_WRR_READ_NB, u"2"}}, IDC_BTN_WRITE_AND_READ_REGISTERS, F::WriteAndReadRegisters, u"ret = 2 : No error\n", kTried, {{IDC_EDIT_WRR_READ_DATA, u"beef cafe "}}},
        {"Typed write", {{IDC_EDIT_TYPED_VALUE, u"23.456"}, {IDC_COMBO_VALUE_TYPE, u"float32"}, {IDC_COMBO_WORD_ORDER, u"CDAB"}, {IDC_EDIT_TYPED_ADDR, u"40"}}, IDC_BTN_TYPED_WRITE_REGISTERS, F::WriteRegisters, u"ret = 2 : No error\n", kTried, {{IDC_EDIT_TYPED_REGISTERS, u"a5e3 41bb "}}},
        {"FC23 reads the typed write back", {{IDC_EDIT_WRR_WRITE_ADDR, u"60"}, {IDC_EDIT_WRR_WRITE_NB, u"1"}, {IDC_EDIT_WRR_WRITE_DATA, u"0"}, {IDC_EDIT_WRR_READ_ADDR, u"40"}, {IDC_EDIT_WRR_READ_NB, u"2"}}, IDC_BTN_WRITE_AND_READ_REGISTERS, F::WriteAndReadRegisters, u"ret = 2 : No error\n", kTried, {{IDC_EDIT_WRR_READ_DATA, u"a5e3 41bb "}}},
        {"FC23 beyond the slave's registers", {{IDC_EDIT_WRR_WRITE_ADDR, u"60"}, {IDC_EDIT_WRR_WRITE_NB, u"1"}, {IDC_EDIT_WRR_WRITE_DATA, u"0"}, {IDC_EDIT_WRR_READ_ADDR, u"1999"}, {IDC_EDIT_WRR_READ_NB, u"5"}}, IDC_BTN_WRITE_AND_READ_REGISTERS, F::WriteAndReadRegisters, u"ret = -1 : Illegal data address\n", kTried, {{IDC_EDIT_WRR_READ_DATA, u""}}},
    };
    // clang-format on
    return steps;
}
