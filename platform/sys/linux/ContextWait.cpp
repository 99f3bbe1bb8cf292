/*
 * Tells a connected context from one whose descriptor is still -1.
 */
#include "platform/sys/ContextWait.h"

bool LibraryCanWaitOn(modbus_t* ctx) {
    return modbus_get_socket(ctx) >= 0;
}
