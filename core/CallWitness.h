#pragma once

// What a watcher of the calls takes of one call besides its record: the library's debug trace of
// that call alone, the header length of its context (which tells TCP from RTU) and the timeouts
// in force, and when it started. The trace is on only between Begin and End.

#include <chrono>
#include <string>

#include "CallRecord.h"
#include "Diagnosis.h"
#include "platform/sys/OutputCapture.h"

struct WitnessedCall {
    std::string trace;
    int headerLength = 0;  // 0 without a context
    TimeoutsInForce timeouts{};
    std::chrono::steady_clock::time_point startedAt{};
};

class CallWitness {
public:
    // Just before the call; context: the one it is made on, null for none or a creation.
    void Begin(modbus_t* context);
    // Right after it, with its record.
    WitnessedCall End(const CallRecord& record);

private:
    OutputCapture capture_;
    WitnessedCall call_;
};
