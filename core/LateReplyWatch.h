#pragma once

// After a data call timed out, its reply may still come. The watch looks at how many bytes wait
// on the line or socket (without reading them) from a timer for a few seconds, or until the
// next call's flush counts them, and tells when it first saw some.

#include <chrono>

#include "Diagnosis.h"

class LateReplyWatch {
public:
    using Clock = std::chrono::steady_clock;
    static constexpr std::chrono::seconds kWatchFor{5};

    // After a data call that started at requestedAt timed out.
    void Begin(Clock::time_point requestedAt);
    void End() { watching_ = false; }
    bool Watching() const { return watching_; }

    // unread: the bytes waiting at now, -1 when that cannot be told. The bytes seen, once some
    // wait; the watch then ends, as it does after kWatchFor.
    LateBytes Look(int unread, Clock::time_point now);

private:
    bool watching_ = false;
    Clock::time_point requestedAt_{};
};
