#pragma once

// The answer of modbus_report_slave_id laid out as libmodbus documents it: the slave ID, the run
// indicator status (0x00 OFF, 0xFF ON), then data of the device's own. Other devices order it
// otherwise; the bytes are always shown whole as they came.

#include <cstdint>
#include <span>
#include <string>

struct SlaveIdReport {
    std::u16string bytes;           // every byte taken, as the read display writes them
    std::u16string slaveId;         // the first byte
    std::u16string runIndicator;    // the second: "ff ON", "00 OFF", or the byte alone
    std::u16string additionalData;  // the rest as ASCII text, "." for a byte that is not
};

// taken: the bytes the call copied (at most the max bytes asked); reported: its return value,
// the byte count of the answer. An answer longer than what was taken ends in "…" where it is cut.
SlaveIdReport FormatSlaveIdReport(std::span<const std::uint8_t> taken, int reported);
