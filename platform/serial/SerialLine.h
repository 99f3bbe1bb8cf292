#pragma once

// The serial port of an RTU context that libmodbus has just opened: libmodbus sets rates,
// character sizes and stop bits it does not know as others without a word, and leaves the port
// open to anyone else. A claimed line runs exactly as asked and belongs to this context alone.

// <cerrno> first: the library's header falls back to socket error codes for any errno value
// not yet defined when it is read.
// clang-format off
#include <cerrno>
#include <modbus.h>
// clang-format on

struct SerialLineSettings {
    int baud;
    char parity;  // 'N', 'E' or 'O', as libmodbus takes it
    int dataBits;
    int stopBits;
};

// Takes the connected context's port for itself and makes it run as asked. 0 on success, else
// the error number of the refusal: EBUSY when another holds the port, EINVAL when the device
// runs otherwise than asked. A refused port is let go again, for the caller to close.
int ClaimSerialLine(modbus_t* ctx, const SerialLineSettings& asked);

// Before the context closes: lets others have the port again.
void ReleaseSerialLine(modbus_t* ctx);
