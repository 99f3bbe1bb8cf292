#include "ModbusReadErrno.h"

#include <cerrno>

int modbus_read_errno() {
    return errno;
}
