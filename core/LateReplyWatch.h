#pragma once

// After a data call timed out, its reply may still come. The watch looks at how many bytes wait
// on the line or socket (without reading them) from the window's timer for a few seconds, or
// takes the count the next call's flush discarded, and then diagnoses the timed-out call again
// with the late bytes it saw.

#include <chrono>
#include <cstdint>
#include <optional>

#include "CallRecord.h"
#include "CallWitness.h"
#include "Diagnosis.h"
#include "WireTrace.h"

class LateReplyWatch {
public:
    using Clock = std::chrono::steady_clock;
    static constexpr std::chrono::seconds kWatchFor{5};

    // A timed-out call's diagnosis once its late bytes showed; call: the number its window gave
    // it.
    struct Update {
        std::uint64_t call;
        Diagnosis diagnosis;
    };

    // Each call the window watched, in order: a call after the watched one ends the watch, and
    // when it is a data call its flush counted what had come for the watched one by then. A data
    // call that timed out is watched next.
    std::optional<Update> OnCall(std::uint64_t call, const CallRecord& record,
                                 const WireFrames& frames, const WitnessedCall& witnessed);

    bool Watching() const { return watching_; }
    // The window closes, or no longer looks.
    void End() { watching_ = false; }
    // The context whose line or socket to look at, and its header length (1 for RTU).
    modbus_t* Context() const { return record_.context; }
    int HeaderLength() const { return headerLength_; }

    // unread: the bytes waiting at now, -1 when that cannot be told. The update once some wait;
    // the watch ends then, as it does kWatchFor after the call.
    std::optional<Update> Look(int unread, Clock::time_point now);

private:
    std::optional<Update> Seen(int unread, Clock::time_point at);

    bool watching_ = false;
    std::uint64_t call_ = 0;
    CallRecord record_{};
    WireFrames frames_{};
    int headerLength_ = 0;
    TimeoutsInForce timeouts_{};
    Clock::time_point startedAt_{};
};
