#pragma once

// Where the system names its serial ports: what goes before a port's name to make the device
// path, and the port a new window offers.

#include <cstddef>

#include "platform/crt/WideText.h"

// Room for the longest prefix, without its terminator.
inline constexpr std::size_t kSerialDevicePrefixCapacity = 8;

extern const char kSerialDevicePrefix[];
extern const WCHAR kDefaultSerialPort[];

// Whether a port text already names a device path of its own, to be used as it stands.
bool IsFullDevicePath(const char* portText);
