#include "platform/sys/ErrorText.h"

// <cerrno> first: the library's header falls back to socket error codes for any errno value
// not yet defined when it is read.
// clang-format off
#include <cerrno>
#include <modbus.h>
// clang-format on

const char* LibraryErrorText(int errorNumber) {
    return modbus_strerror(errorNumber);
}
