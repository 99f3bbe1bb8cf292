#include "platform/serial/DeviceNamespace.h"

// The device directory; "COM1" names nothing here, and the first serial port is ttyS0.
const char kSerialDevicePrefix[] = "/dev/";
const WCHAR kDefaultSerialPort[] = u"ttyS0";
static_assert(sizeof kSerialDevicePrefix - 1 <= kSerialDevicePrefixCapacity);

// A pseudo-terminal, say, is named by its path.
bool IsFullDevicePath(const char* portText) {
    return portText[0] == '/';
}
