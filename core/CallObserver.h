#pragma once

// Whoever watches the library calls of a call path (see CallPath): told just before each call,
// so that what it takes of the call covers that call alone, and handed the record of the
// finished call. Neither may make a library call through the same path.

#include "CallRecord.h"

class CallObserver {
public:
    // context: the one the call is made on; null for a creation, which takes none.
    virtual void OnCallStarting(LibraryFunction function, modbus_t* context) = 0;
    virtual void OnCallRecorded(const CallRecord& record) = 0;

protected:
    ~CallObserver() = default;
};
