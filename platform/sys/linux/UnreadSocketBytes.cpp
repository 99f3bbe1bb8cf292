/*
 * Asks the kernel for the count through FIONREAD; a failed request gives -1.
 */
#include "platform/sys/UnreadSocketBytes.h"

#include <sys/ioctl.h>

int UnreadSocketBytes(modbus_t* ctx) {
    const int kept = errno;
    int unread = -1;
    if (ioctl(modbus_get_socket(ctx), FIONREAD, &unread) == -1) unread = -1;
    errno = kept;
    return unread;
}
