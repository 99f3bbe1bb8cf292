#include "platform/sys/CallError.h"

// The build keeps <winsock2.h> out of what includes libmodbus's header; this file needs it.
#undef _WINSOCK2API_
#include <winsock2.h>
// After <winsock2.h>, which declares what it builds on.
#include <windows.h>

#include <cerrno>

namespace {

struct ErrorMapping {
    DWORD error;
    int errnoValue;
};

// Winsock's and the system's errors as the errno values Linux gives for the same fault. A socket
// handle that is no longer one is what a closed descriptor is on Linux; a connect still pending
// on a non-blocking socket is EINPROGRESS there.
constexpr ErrorMapping kMappings[] = {
    {WSAECONNREFUSED, ECONNREFUSED},
    {WSAECONNRESET, ECONNRESET},
    {WSAECONNABORTED, ECONNABORTED},
    {WSAETIMEDOUT, ETIMEDOUT},
    {WSAENOTSOCK, EBADF},
    {WSAEBADF, EBADF},
    {WSAENOTCONN, ENOTCONN},
    {WSAESHUTDOWN, EPIPE},
    {WSAENETDOWN, ENETDOWN},
    {WSAENETUNREACH, ENETUNREACH},
    {WSAENETRESET, ENETRESET},
    {WSAEHOSTUNREACH, EHOSTUNREACH},
    {WSAEHOSTDOWN, EHOSTUNREACH},
    {WSAEADDRINUSE, EADDRINUSE},
    {WSAEADDRNOTAVAIL, EADDRNOTAVAIL},
    {WSAEAFNOSUPPORT, EAFNOSUPPORT},
    {WSAEISCONN, EISCONN},
    {WSAEALREADY, EALREADY},
    {WSAEINPROGRESS, EINPROGRESS},
    {WSAEWOULDBLOCK, EINPROGRESS},
    {WSAEMSGSIZE, EMSGSIZE},
    {WSAENOBUFS, ENOBUFS},
    {WSAEMFILE, EMFILE},
    {WSAEINTR, EINTR},
    {WSAEACCES, EACCES},
    {WSAEFAULT, EFAULT},
    {WSAEINVAL, EINVAL},
    {WSANOTINITIALISED, EINVAL},
    {ERROR_FILE_NOT_FOUND, ENOENT},
    {ERROR_PATH_NOT_FOUND, ENOENT},
    {ERROR_ACCESS_DENIED, EACCES},
    {ERROR_SHARING_VIOLATION, EBUSY},
    {ERROR_INVALID_HANDLE, EBADF},
    {ERROR_INVALID_PARAMETER, EINVAL},
    {ERROR_INVALID_NAME, ENOENT},
    {ERROR_NOT_ENOUGH_MEMORY, ENOMEM},
    {ERROR_OUTOFMEMORY, ENOMEM},
    {ERROR_TIMEOUT, ETIMEDOUT},
    {ERROR_SEM_TIMEOUT, ETIMEDOUT},
    {ERROR_OPERATION_ABORTED, EINTR},
    {ERROR_BROKEN_PIPE, EPIPE},
    {ERROR_NOT_SUPPORTED, ENOTSUP},
    {ERROR_BAD_UNIT, ENODEV},
    {ERROR_DEV_NOT_EXIST, ENODEV},
};

}  // namespace

void BeginLibraryCall() {
    errno = 0;
    WSASetLastError(0);
    SetLastError(ERROR_SUCCESS);
}

int LastCallErrno() {
    if (errno != 0) return errno;
    const DWORD socketError = static_cast<DWORD>(WSAGetLastError());
    const DWORD error = socketError != 0 ? socketError : GetLastError();
    for (const ErrorMapping& mapping : kMappings) {
        if (mapping.error == error) return mapping.errnoValue;
    }
    // A failure that left no cause anywhere, or one Linux has no name for: still a failure.
    return EIO;
}
