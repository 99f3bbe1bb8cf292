/*
 * Builds status text through bounded CRT calls: with _TRUNCATE, a text too long for its buffer is
 * cut and terminated instead of failing.
 */
#include "StatusLine.h"

#include "platform/crt/Conversion.h"
#include "platform/crt/Format.h"
#include "platform/sys/ErrorText.h"

void FormatErrorText(WCHAR* text, int capacity, std::size_t* converted, int errorNumber) {
    mbstowcs_s(converted, text, capacity, LibraryErrorText(errorNumber), _TRUNCATE);
}

void FormatReturnValueLine(WCHAR* status, int capacity, int ret, const WCHAR* text) {
    _snwprintf_s(status, capacity, _TRUNCATE, u"ret = %d : %s\n", ret, text);
}
