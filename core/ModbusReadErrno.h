#pragma once

// The error number of the library call that failed last. libmodbus reports it through errno on
// the calling thread, so it must be read right after the failing call, before any other.
int modbus_read_errno();
