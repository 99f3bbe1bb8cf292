#pragma once

// The four largest commands, as a click sends them and as a bare libmodbus call makes them.

#include <modbus.h>

#include <QString>
#include <cstdint>
#include <vector>

#include "res/resource.h"

struct Workload {
    const char* name;
    int button;
    int addrField, nbField, dataField;
    int count;
    bool write;
};

inline const Workload kWorkloads[] = {
    {"FC1x2000", IDC_BTN_READ_BITS, IDC_EDIT_RB_ADDR, IDC_EDIT_RB_NB, IDC_EDIT_RB_DATA, 2000,
     false},
    {"FC3x125", IDC_BTN_READ_REGISTERS, IDC_EDIT_RR_ADDR, IDC_EDIT_RR_NB, IDC_EDIT_RR_DATA, 125,
     false},
    {"FC15x1968", IDC_BTN_WRITE_BITS, IDC_EDIT_WBS_ADDR, IDC_EDIT_WBS_NB, IDC_EDIT_WBS_DATA, 1968,
     true},
    {"FC16x123", IDC_BTN_WRITE_REGISTERS, IDC_EDIT_WRS_ADDR, IDC_EDIT_WRS_NB, IDC_EDIT_WRS_DATA,
     123, true},
};

// The send-data text of a write: count tokens of recognisable values.
inline QString SendTokens(const Workload& workload) {
    QStringList tokens;
    for (int i = 0; i < workload.count; ++i) {
        tokens << QString::number(workload.button == IDC_BTN_WRITE_BITS ? i % 2 : 0xA000 + i, 16);
    }
    return tokens.join(' ');
}

// The same request for quantity values made directly; returns the library's result.
inline int BareCall(modbus_t* context, const Workload& workload, int quantity) {
    static std::uint8_t bits[MODBUS_MAX_READ_BITS];
    static std::uint16_t registers[MODBUS_MAX_READ_REGISTERS];
    switch (workload.button) {
        case IDC_BTN_READ_BITS:
            return modbus_read_bits(context, 0, quantity, bits);
        case IDC_BTN_READ_REGISTERS:
            return modbus_read_registers(context, 0, quantity, registers);
        case IDC_BTN_WRITE_BITS:
            return modbus_write_bits(context, 0, quantity, bits);
        default:
            return modbus_write_registers(context, 0, quantity, registers);
    }
}
