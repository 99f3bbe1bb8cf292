#pragma once

// What a run of repeated calls came to, from their records: how many were made and succeeded,
// the failures by their status line, each kind counted, the call's duration (shortest, median,
// 95th percentile, longest), the achieved interval from one call's start to the next, and, for
// reads, how many returned values other than the read before them. Its memory stays the same
// however many calls it counts: durations and intervals go into fixed histograms, failure kinds
// are few (the library's error texts) and held to a fixed number, and of the values read only the
// last read's are kept.

#include <chrono>
#include <cstdint>
#include <string>
#include <vector>

#include "CallRecord.h"
#include "DurationHistogram.h"
#include "RepeatWords.h"

// Failure kinds counted one by one; further kinds count together.
inline constexpr std::size_t kFailureKindCapacity = 32;

struct FailureKind {
    std::u16string status;  // the status line without its line end
    std::uint64_t count = 0;
};

class CallStatistics {
public:
    // A repeated call's record, and when the call started by the steady clock.
    void Add(const CallRecord& record, std::chrono::steady_clock::time_point started);
    void Clear();

    std::uint64_t Calls() const { return durations_.Count(); }
    std::uint64_t Successes() const { return successes_; }
    std::uint64_t FailureCount() const { return Calls() - successes_; }
    // In the order first seen.
    const std::vector<FailureKind>& Failures() const { return failures_; }
    std::uint64_t OtherFailures() const { return otherFailures_; }
    const DurationHistogram& Durations() const { return durations_; }
    const DurationHistogram& Intervals() const { return intervals_; }
    bool Reads() const { return reads_; }
    std::uint64_t ValueChanges() const { return valueChanges_; }

    // One line each: the counts, a line for each failure kind, the durations, the interval and,
    // for reads, the changes; copyable as they stand.
    std::u16string Text(const RepeatWords& words) const;
    // "<failures>: <count>" lines for each kind, as the statistics and a sweep's rows show them.
    static void AppendFailures(std::u16string& text, const std::vector<FailureKind>& failures,
                               std::uint64_t otherFailures, const RepeatWords& words);

private:
    void CountFailure(const std::u16string& status);
    void CountChange(const CallRecord& record);

    std::uint64_t successes_ = 0;
    std::vector<FailureKind> failures_;
    std::uint64_t otherFailures_ = 0;
    DurationHistogram durations_;
    DurationHistogram intervals_;
    bool started_ = false;
    std::chrono::steady_clock::time_point lastStart_{};
    bool reads_ = false;
    bool valuesKept_ = false;
    std::vector<std::uint8_t> lastBits_;
    std::vector<std::uint16_t> lastRegisters_;
    std::uint64_t valueChanges_ = 0;
};

// Microseconds as milliseconds with three decimals: "12.345 ms".
std::u16string MillisecondsText(std::chrono::microseconds duration);
