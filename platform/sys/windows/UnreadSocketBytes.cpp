#include "platform/sys/UnreadSocketBytes.h"

// The build keeps <winsock2.h> out of what includes libmodbus's header; this file needs it.
#undef _WINSOCK2API_
#include <winsock2.h>

int UnreadSocketBytes(modbus_t* ctx) {
    const int kept = errno;
    const int keptSocketError = WSAGetLastError();
    u_long unread = 0;
    const int socket = modbus_get_socket(ctx);
    const bool counted =
        socket != -1 && ioctlsocket(static_cast<SOCKET>(socket), FIONREAD, &unread) == 0;
    WSASetLastError(keptSocketError);
    errno = kept;
    return counted ? static_cast<int>(unread) : -1;
}
