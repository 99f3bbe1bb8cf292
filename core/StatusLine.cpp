#include "StatusLine.h"

// clang-format off
#include <cerrno>
#include <modbus.h>
// clang-format on

#include "platform/crt/Conversion.h"
#include "platform/crt/Format.h"

void FormatErrorText(WCHAR* text, int capacity, std::size_t* converted, int errorNumber) {
    mbstowcs_s(converted, text, capacity, modbus_strerror(errorNumber), _TRUNCATE);
}

void FormatReturnValueLine(WCHAR* status, int capacity, int ret, const WCHAR* text) {
    _snwprintf_s(status, capacity, _TRUNCATE, u"ret = %d : %s\n", ret, text);
}
