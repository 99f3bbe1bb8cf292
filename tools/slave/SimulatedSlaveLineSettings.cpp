// A pseudo-terminal's settings, which only POSIX systems have.

#include <termios.h>

#include "SimulatedSlave.h"

termios SimulatedSlave::LineSettings() const {
    termios settings{};
    tcgetattr(transport_->DeviceFd(), &settings);
    return settings;
}
