#pragma once

// Where Linux shows its serial ports; tests give folders of their own.

#include <string>
#include <vector>

#include "platform/serial/SerialPortNames.h"

struct LinuxDevicePlaces {
    std::string devices = "/dev";
    std::string ttyClass = "/sys/class/tty";  // the kernel's view of each terminal device
};

std::vector<SerialPortName> ListSerialPortsIn(const LinuxDevicePlaces& places);
