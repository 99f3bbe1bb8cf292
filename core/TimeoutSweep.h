#pragma once

// A timeout sweep's course and result: the response timeouts of its plan one after another, the
// given number of calls at each, and for each timeout a row of the calls made, the failures by
// kind and the median and longest duration; and the smallest timeout at which no call failed.

#include <chrono>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "CallStatistics.h"
#include "RepeatPlan.h"

struct SweepRow {
    std::uint32_t timeoutMs = 0;
    std::uint64_t calls = 0;
    std::uint64_t failures = 0;
    std::vector<FailureKind> failureKinds;
    std::uint64_t otherFailures = 0;
    std::chrono::microseconds median{};
    std::chrono::microseconds maximum{};
};

class TimeoutSweep {
public:
    explicit TimeoutSweep(const SweepPlan& plan) : plan_(plan) {}

    bool Done() const { return step_ == plan_.Steps(); }
    // The timeout of the step under way, which its first call comes right after setting.
    std::uint32_t TimeoutMs() const { return plan_.TimeoutMs(step_); }
    bool StepStarting() const { return current_.Calls() == 0; }

    // A call of the step under way; the step ends with its last.
    void Add(const CallRecord& record, std::chrono::steady_clock::time_point started);

    // Of the steps ended so far.
    const std::vector<SweepRow>& Rows() const { return rows_; }
    std::optional<std::uint32_t> SmallestTimeoutWithoutFailure() const;

    // A line for each step ended and for the one under way, each followed by its failure kinds,
    // and then the smallest timeout without a failure.
    std::u16string Text(const RepeatWords& words) const;

private:
    SweepRow RowOf(std::uint32_t timeoutMs, const CallStatistics& step) const;

    SweepPlan plan_;
    std::uint32_t step_ = 0;
    CallStatistics current_;
    std::vector<SweepRow> rows_;
};
