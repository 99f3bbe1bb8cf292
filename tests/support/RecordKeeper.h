#pragma once

// A test's observer of a call path.

#include <vector>

#include "core/CallObserver.h"

// Keeps every record a call path hands out.
class RecordKeeper : public CallObserver {
public:
    void OnCallStarting(LibraryFunction function, modbus_t*) override {
        started.push_back(function);
    }
    void OnCallRecorded(const CallRecord& record) override { records.push_back(record); }

    std::vector<LibraryFunction> started;
    std::vector<CallRecord> records;
};
