#include "platform/sys/CallError.h"

#include <cerrno>

// Every failing path of libmodbus on Linux sets errno.
void BeginLibraryCall() {}

int LastCallErrno() {
    return errno;
}
