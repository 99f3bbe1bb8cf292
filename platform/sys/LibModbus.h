#pragma once

// libmodbus's header, for every file that calls the library. <cerrno> comes first: the header
// falls back to socket error codes for any errno value not yet defined when it is read.

// clang-format off
#include <cerrno>
#include <modbus.h>
// clang-format on
