/*
 * Hands the number straight to libmodbus and returns its text unchanged.
 */
#include "platform/sys/ErrorText.h"

#include "platform/sys/LibModbus.h"

const char* LibraryErrorText(int errorNumber) {
    return modbus_strerror(errorNumber);
}
