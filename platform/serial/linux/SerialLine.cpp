#include "platform/serial/SerialLine.h"

#include "platform/sys/UnreadSocketBytes.h"

// termios2 has every rate as a number; <termios.h> would clash with it.
#include <asm/termbits.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/ioctl.h>
#include <unistd.h>

#include <cerrno>

#include "HeldLines.h"

namespace {

// The character-size flag for a number of data bits, or 0 where a line has no such size.
tcflag_t CharacterSize(int dataBits) {
    switch (dataBits) {
        case 5:
            return CS5;
        case 6:
            return CS6;
        case 7:
            return CS7;
        case 8:
            return CS8;
        default:
            return 0;
    }
}

bool FramesAsAsked(const termios2& line, const SerialLineSettings& asked) {
    const tcflag_t size = CharacterSize(asked.dataBits);
    const bool stopBitsKnown = asked.stopBits == 1 || asked.stopBits == 2;
    const tcflag_t parityMask = asked.parity == 'N' ? PARENB : PARENB | PARODD;
    const tcflag_t parity = asked.parity == 'N'   ? 0
                            : asked.parity == 'E' ? PARENB
                                                  : PARENB | PARODD;
    return size != 0 && (line.c_cflag & CSIZE) == size && stopBitsKnown &&
           ((line.c_cflag & CSTOPB) != 0) == (asked.stopBits == 2) &&
           (line.c_cflag & parityMask) == parity;
}

bool RunsAt(const termios2& line, int baud) {
    return line.c_ospeed == static_cast<speed_t>(baud) &&
           line.c_ispeed == static_cast<speed_t>(baud);
}

// Sets the rate as a number, for both directions, and reads back what the device made of it.
int SetExactRate(int fd, termios2& line, int baud) {
    line.c_cflag &= ~(CBAUD | (CBAUD << IBSHIFT));
    line.c_cflag |= BOTHER | (BOTHER << IBSHIFT);
    line.c_ospeed = static_cast<speed_t>(baud);
    line.c_ispeed = static_cast<speed_t>(baud);
    if (ioctl(fd, TCSETS2, &line) == -1 || ioctl(fd, TCGETS2, &line) == -1) return errno;
    return RunsAt(line, baud) ? 0 : EINVAL;
}

int SettleLine(int fd, const SerialLineSettings& asked) {
    termios2 line{};
    if (ioctl(fd, TCGETS2, &line) == -1) return errno;
    if (!FramesAsAsked(line, asked) || asked.baud <= 0) return EINVAL;
    if (RunsAt(line, asked.baud)) return 0;
    return SetExactRate(fd, line, asked.baud);
}

}  // namespace

int ReserveSerialLine(modbus_t* ctx, const char* device) {
    if (ctx == nullptr) return 0;
    // libmodbus would open a second descriptor and drop the first, which keeps the lock.
    if (modbus_get_socket(ctx) != -1) return EISCONN;
    // Opened as libmodbus opens it. The lock keeps out whoever else locks the port, root
    // included; exclusive mode keeps out whoever else opens it, root excepted, so root heeds it
    // here.
    const int fd = open(device, O_RDWR | O_NOCTTY | O_NONBLOCK | O_CLOEXEC);
    if (fd == -1) return errno;
    int exclusive = 0;
    int refusal = 0;
    if (flock(fd, LOCK_EX | LOCK_NB) == -1) {
        refusal = errno == EWOULDBLOCK ? EBUSY : errno;
    } else if (ioctl(fd, TIOCGEXCL, &exclusive) == 0 && exclusive != 0) {
        refusal = EBUSY;
    } else if (!HoldLine(fd)) {
        refusal = EMFILE;
    }
    if (refusal != 0) close(fd);
    return refusal;
}

int ClaimSerialLine(modbus_t* ctx, const SerialLineSettings& asked) {
    const int fd = modbus_get_socket(ctx);
    BindHeldLine(fd);
    const int refusal = ioctl(fd, TIOCEXCL) == -1 ? errno : SettleLine(fd, asked);
    if (refusal != 0) ReleaseSerialLine(ctx);
    return refusal;
}

void ReleaseSerialLine(modbus_t* ctx) {
    const int claimFd = LetGoHeldLine(modbus_get_socket(ctx));
    if (claimFd == -1) return;
    // Exclusive mode belongs to the terminal, not to the descriptor: closing may not end it.
    ioctl(claimFd, TIOCNXCL);
    close(claimFd);
}

// The library keeps the port open after free, and the claim stays beside it.
void ForgetSerialLine(modbus_t*) {}

// The line's descriptor counts what it holds unread as a socket's does.
int UnreadSerialBytes(modbus_t* ctx) {
    return UnreadSocketBytes(ctx);
}
