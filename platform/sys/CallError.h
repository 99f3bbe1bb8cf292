#pragma once

// The error of the library call that failed last, as the errno value Linux would show for it.
// libmodbus reports a failure through errno, except on some of its Windows paths, which leave
// errno as it was and the cause in Winsock's or the system's last error.

// Right before a library call: no error of an earlier call is taken for its own.
void BeginLibraryCall();
// Right after a library call failed, before any other call.
int LastCallErrno();
