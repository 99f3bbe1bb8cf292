/*
 * Collects the calls of a timeout sweep into one row per step and writes the rows as text. Add
 * feeds the running statistics until the step has its planned calls, then freezes them into a row
 * and moves to the next step. Text builds its row for the unfinished step through the same RowOf,
 * so both kinds of row read alike.
 */
#include "TimeoutSweep.h"

#include <algorithm>

#include "AsciiText.h"

namespace {

constexpr char16_t kLineEnd[] = u"\r\n";
constexpr int kMedian = 50;

void AppendRow(std::u16string& text, const SweepRow& row, const RepeatWords& words) {
    if (!text.empty()) text += kLineEnd;
    AppendParts(text, words.timeout, " ", std::to_string(row.timeoutMs), " ms: ", words.calls, ": ",
                std::to_string(row.calls), ", ", words.failures, ": ", std::to_string(row.failures),
                ", ", words.median, " ", MillisecondsText(row.median), ", ", words.maximum, " ",
                MillisecondsText(row.maximum));
    CallStatistics::AppendFailures(text, row.failureKinds, row.otherFailures, words);
}

}  // namespace

SweepRow TimeoutSweep::RowOf(std::uint32_t timeoutMs, const CallStatistics& step) const {
    return {.timeoutMs = timeoutMs,
            .calls = step.Calls(),
            .failures = step.FailureCount(),
            .failureKinds = step.Failures(),
            .otherFailures = step.OtherFailures(),
            .median = step.Durations().Percentile(kMedian),
            .maximum = step.Durations().Maximum()};
}

void TimeoutSweep::Add(const CallRecord& record, std::chrono::steady_clock::time_point started) {
    // A call that arrives after the last step is dropped, as the plan has no timeout to file it
    // under.
    if (Done()) return;
    current_.Add(record, started);
    if (current_.Calls() < plan_.callsEach) return;
    // The row has to be taken before the statistics are cleared and step_ advances, because
    // TimeoutMs() reads step_.
    rows_.push_back(RowOf(TimeoutMs(), current_));
    current_.Clear();
    ++step_;
}

std::optional<std::uint32_t> TimeoutSweep::SmallestTimeoutWithoutFailure() const {
    std::optional<std::uint32_t> smallest;
    for (const SweepRow& row : rows_) {
        // The rows need not be in ascending order: with 500 and 200 ms free of failures and 100 ms
        // not, the result is 200.
        if (row.failures == 0 && (!smallest || row.timeoutMs < *smallest)) {
            smallest = row.timeoutMs;
        }
    }
    return smallest;
}

std::u16string TimeoutSweep::Text(const RepeatWords& words) const {
    std::u16string text;
    for (const SweepRow& row : rows_) AppendRow(text, row, words);
    if (!Done() && !StepStarting()) AppendRow(text, RowOf(TimeoutMs(), current_), words);
    // AppendRow puts line ends only between rows, so the last row is closed here; without rows the
    // summary is the first line.
    if (!text.empty()) text += kLineEnd;
    const std::optional<std::uint32_t> smallest = SmallestTimeoutWithoutFailure();
    AppendParts(text, words.smallest, " ");
    if (smallest) {
        AppendParts(text, std::to_string(*smallest), " ms");
    } else {
        AppendParts(text, words.none);
    }
    return text;
}
