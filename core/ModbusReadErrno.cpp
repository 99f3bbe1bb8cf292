/*
 * Passes on the platform layer's last call error number unchanged.
 */
#include "ModbusReadErrno.h"

#include "platform/sys/CallError.h"

int modbus_read_errno() {
    return LastCallErrno();
}
