#include "platform/serial/DeviceNamespace.h"

// The device namespace, which names every port from COM1 to COM256 alike.
const char kSerialDevicePrefix[] = "\\\\.\\";
const WCHAR kDefaultSerialPort[] = u"COM1";
static_assert(sizeof kSerialDevicePrefix - 1 <= kSerialDevicePrefixCapacity);

bool IsFullDevicePath(const char*) {
    return false;
}
