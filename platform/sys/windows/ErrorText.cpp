/*
 * Looks the number up in a table of errno wordings first and asks libmodbus only about numbers the
 * table lacks, the library's own codes among them. When the answer is just the run-time's bare
 * phrase for an unknown number, the number is added to it in a buffer of the calling thread. Texts
 * from the table last as long as the program; a numbered one lasts until the same thread asks
 * about another unknown number.
 */
#include "platform/sys/ErrorText.h"

#include <cstdio>
#include <cstring>

#include "platform/sys/LibModbus.h"

namespace {

// One row of the table; text is a string literal, so its pointer can be returned as it is.
struct ErrnoWording {
    int value;
    const char* text;
};

// Every value of the C run-time's <errno.h>, worded as the GNU C library words it: msvcrt has no
// text for the POSIX values from 100 up and words the others its own way.
constexpr ErrnoWording kWordings[] = {
    {EPERM, "Operation not permitted"},
    {ENOENT, "No such file or directory"},
    {ESRCH, "No such process"},
    {EINTR, "Interrupted system call"},
    {EIO, "Input/output error"},
    {ENXIO, "No such device or address"},
    {E2BIG, "Argument list too long"},
    {ENOEXEC, "Exec format error"},
    {EBADF, "Bad file descriptor"},
    {ECHILD, "No child processes"},
    {EAGAIN, "Resource temporarily unavailable"},
    {ENOMEM, "Cannot allocate memory"},
    {EACCES, "Permission denied"},
    {EFAULT, "Bad address"},
    {EBUSY, "Device or resource busy"},
    {EEXIST, "File exists"},
    {EXDEV, "Invalid cross-device link"},
    {ENODEV, "No such device"},
    {ENOTDIR, "Not a directory"},
    {EISDIR, "Is a directory"},
    {EINVAL, "Invalid argument"},
    {ENFILE, "Too many open files in system"},
    {EMFILE, "Too many open files"},
    {ENOTTY, "Inappropriate ioctl for device"},
    {EFBIG, "File too large"},
    {ENOSPC, "No space left on device"},
    {ESPIPE, "Illegal seek"},
    {EROFS, "Read-only file system"},
    {EMLINK, "Too many links"},
    {EPIPE, "Broken pipe"},
    {EDOM, "Numerical argument out of domain"},
    {ERANGE, "Numerical result out of range"},
    {EDEADLK, "Resource deadlock avoided"},
    {ENAMETOOLONG, "File name too long"},
    {ENOLCK, "No locks available"},
    {ENOSYS, "Function not implemented"},
    {ENOTEMPTY, "Directory not empty"},
    {EILSEQ, "Invalid or incomplete multibyte or wide character"},
    {EADDRINUSE, "Address already in use"},
    {EADDRNOTAVAIL, "Cannot assign requested address"},
    {EAFNOSUPPORT, "Address family not supported by protocol"},
    {EALREADY, "Operation already in progress"},
    {EBADMSG, "Bad message"},
    {ECANCELED, "Operation canceled"},
    {ECONNABORTED, "Software caused connection abort"},
    {ECONNREFUSED, "Connection refused"},
    {ECONNRESET, "Connection reset by peer"},
    {EDESTADDRREQ, "Destination address required"},
    {EHOSTUNREACH, "No route to host"},
    {EIDRM, "Identifier removed"},
    {EINPROGRESS, "Operation now in progress"},
    {EISCONN, "Transport endpoint is already connected"},
    {ELOOP, "Too many levels of symbolic links"},
    {EMSGSIZE, "Message too long"},
    {ENETDOWN, "Network is down"},
    {ENETRESET, "Network dropped connection on reset"},
    {ENETUNREACH, "Network is unreachable"},
    {ENOBUFS, "No buffer space available"},
    {ENODATA, "No data available"},
    {ENOLINK, "Link has been severed"},
    {ENOMSG, "No message of desired type"},
    {ENOPROTOOPT, "Protocol not available"},
    {ENOSR, "Out of streams resources"},
    {ENOSTR, "Device not a stream"},
    {ENOTCONN, "Transport endpoint is not connected"},
    {ENOTRECOVERABLE, "State not recoverable"},
    {ENOTSOCK, "Socket operation on non-socket"},
    {ENOTSUP, "Operation not supported"},
    {EOPNOTSUPP, "Operation not supported"},
    {EOVERFLOW, "Value too large for defined data type"},
    {EOWNERDEAD, "Owner died"},
    {EPROTO, "Protocol error"},
    {EPROTONOSUPPORT, "Protocol not supported"},
    {EPROTOTYPE, "Protocol wrong type for socket"},
    {ETIME, "Timer expired"},
    {ETIMEDOUT, "Connection timed out"},
    {ETXTBSY, "Text file busy"},
    {EWOULDBLOCK, "Resource temporarily unavailable"},
};

// What the C run-time's strerror gives for a number it does not know; the GNU C library adds the
// number.
constexpr char kUnknownError[] = "Unknown error";
// sizeof counts the terminator, so this is 14 + 12 = 26 bytes: a space and the longest int,
// -2147483648, add exactly 12 characters.
constexpr std::size_t kUnknownErrorCapacity = sizeof kUnknownError + 12;

}  // namespace

const char* LibraryErrorText(int errorNumber) {
    // Rows are tried in order and the first match wins, so names sharing one value would get the
    // earlier row's text.
    for (const ErrnoWording& wording : kWordings) {
        if (wording.value == errorNumber) return wording.text;
    }
    // libmodbus words its own codes, which lie far above the errno values, and leaves other
    // numbers to strerror.
    const char* text = modbus_strerror(errorNumber);
    // Compared by content, since the phrase comes from the run-time and has another address than
    // the constant here.
    if (std::strcmp(text, kUnknownError) != 0) return text;
    // One buffer for each thread, so that threads do not overwrite each other's text; the caller
    // must not free it.
    static thread_local char numbered[kUnknownErrorCapacity];
    // If the run-time does not know 9999, the result is "Unknown error 9999".
    std::snprintf(numbered, sizeof numbered, "%s %d", kUnknownError, errorNumber);
    return numbered;
}
