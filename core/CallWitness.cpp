/*
 * Brackets one library call: Begin turns on the context's debug trace, notes its header length and
 * timeouts and starts the capture; End stops the capture, turns the trace off and hands everything
 * over.
 */
#include "CallWitness.h"

namespace {

std::chrono::microseconds Timeout(int (*get)(modbus_t*, std::uint32_t*, std::uint32_t*),
                                  modbus_t* context) {
    std::uint32_t seconds = 0;
    std::uint32_t microseconds = 0;
    if (get(context, &seconds, &microseconds) != 0) return {};
    return std::chrono::seconds(seconds) + std::chrono::microseconds(microseconds);
}

}  // namespace

void CallWitness::Begin(modbus_t* context) {
    call_.headerLength = 0;
    call_.timeouts = {};
    if (context != nullptr) {
        modbus_set_debug(context, TRUE);
        call_.headerLength = modbus_get_header_length(context);
        call_.timeouts = {Timeout(modbus_get_response_timeout, context),
                          Timeout(modbus_get_byte_timeout, context)};
    }
    // Read after the queries above, so that their time does not count as the call's.
    call_.startedAt = std::chrono::steady_clock::now();
    capture_.Start();
}

WitnessedCall CallWitness::End(const CallRecord& record) {
    call_.trace = capture_.Stop();
    // After a free the context is gone; a creation's new one traced nothing.
    if (record.context != nullptr) modbus_set_debug(record.context, FALSE);
    // The moved-from trace needs no reset, as the next End assigns it anew.
    return std::move(call_);
}
