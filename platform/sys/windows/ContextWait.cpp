#include "platform/sys/ContextWait.h"

// Winsock's select fails on a socket that is none, as a call on a closed descriptor does, and a
// serial context waits on its handle, not on the descriptor the library keeps at -1.
bool LibraryCanWaitOn(modbus_t* /*ctx*/) {
    return true;
}
