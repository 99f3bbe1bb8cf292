#pragma once

// Whether libmodbus can wait for a reply on a context. It hands the context's descriptor to
// select without looking at it; on Linux a context with no connection has -1 there, for which
// the C library's checked FD_SET ends the whole process.

#include "platform/sys/LibModbus.h"

bool LibraryCanWaitOn(modbus_t* ctx);
