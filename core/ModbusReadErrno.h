#pragma once

// The error number of the library call that failed last, as Linux would give it. libmodbus
// reports it through errno on the calling thread (on some Windows paths through Winsock's or the
// system's last error), so it must be read right after the failing call, before any other.
int modbus_read_errno();
