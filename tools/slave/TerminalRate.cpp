#include "TerminalRate.h"

// <termios.h> would clash with termios2.
#include <asm/termbits.h>
#include <sys/ioctl.h>

unsigned TerminalRate(int fd) {
    termios2 settings{};
    ioctl(fd, TCGETS2, &settings);
    return settings.c_ospeed;
}
