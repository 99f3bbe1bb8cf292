#pragma once

// The bytes waiting unread on a TCP context's socket, counted without reading them, so that a
// reply that came after its call had timed out shows before the next call's flush discards it.

#include "platform/sys/LibModbus.h"

// The count, or -1 when it cannot tell (no socket, say). Asked between library calls, it leaves
// errno as it was.
int UnreadSocketBytes(modbus_t* ctx);
