// A pseudo-terminal's settings, which only POSIX systems have.

#include <termios.h>

#include "SimulatedSlave.h"
#include "TerminalRate.h"

termios SimulatedSlave::LineSettings() const {
    termios settings{};
    tcgetattr(transport_->DeviceFd(), &settings);
    return settings;
}

unsigned SimulatedSlave::LineRate() const {
    return TerminalRate(transport_->DeviceFd());
}
