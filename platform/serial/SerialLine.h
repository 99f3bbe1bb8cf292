#pragma once

// The serial port of an RTU context around libmodbus's connect and close: libmodbus sets rates,
// character sizes and stop bits it does not know as others without a word, configures a port
// before it learns that another holds it, and leaves the port open to anyone else. A claimed
// line runs exactly as asked and belongs to this context alone until it is released, or until
// the program ends, however it ends.

#include "platform/sys/LibModbus.h"

struct SerialLineSettings {
    int baud;
    char parity;  // 'N', 'E' or 'O', as libmodbus takes it
    int dataBits;
    int stopBits;
};

// Before libmodbus opens the port of ctx at the device path given: 0 when it may, and the port
// is then held for ctx against every other claim; else the error number of the refusal, with
// nothing opened or changed: EISCONN when ctx holds its port already, EBUSY when another holds
// the port (root included), or why the device cannot be opened. A null ctx has nothing to
// reserve.
int ReserveSerialLine(modbus_t* ctx, const char* device);

// After libmodbus has opened the reserved port: takes it for this context alone and makes it run
// as asked. 0 on success, else the error number of the refusal: EINVAL when the device runs
// otherwise than asked. A refused port is let go again, for the caller to close.
int ClaimSerialLine(modbus_t* ctx, const SerialLineSettings& asked);

// Before the context closes, or after its connect failed: lets others have the port again.
void ReleaseSerialLine(modbus_t* ctx);

// Before the context is freed without a close: its port stays held until the program ends.
void ForgetSerialLine(modbus_t* ctx);

// The bytes the connected port of ctx holds unread, or -1 when it cannot tell.
int UnreadSerialBytes(modbus_t* ctx);
