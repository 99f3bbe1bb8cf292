#pragma once

// The serial ports this machine has now, as a person would type them into a port field.

#include <string>
#include <vector>

struct SerialPortName {
    std::u16string name;    // what the port field takes: ttyUSB0, a full by-id path, COM7
    std::u16string target;  // the port a stable alias stands for (ttyUSB0); empty for a port itself
};

// Asked afresh on every call, since adapters come and go; stable aliases first, then the ports
// in the order of their numbers.
std::vector<SerialPortName> ListSerialPorts();
