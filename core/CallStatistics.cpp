/*
 * Takes in one finished call at a time and keeps running totals, from which the summary text is
 * built on demand. Each record adds a duration, then counts as a success or under its failure's
 * status line, and a read is also compared with the last successful one. Intervals need the
 * previous start, so records must be added in the order the calls started.
 */
#include "CallStatistics.h"

#include <algorithm>
#include <cstdio>

#include "AsciiText.h"

namespace {

constexpr char16_t kLineEnd[] = u"\r\n";
constexpr int kMedian = 50;
constexpr int kHighPercentile = 95;

std::string CountText(std::uint64_t count) {
    return std::to_string(count);
}

}  // namespace

std::u16string MillisecondsText(std::chrono::microseconds duration) {
    char text[32];
    const long long micros = duration.count();
    // The remainder is padded to three digits: 1005 microseconds give "1.005 ms".
    std::snprintf(text, sizeof text, "%lld.%03lld ms", micros / 1000, micros % 1000);
    return WidenAscii(text);
}

void CallStatistics::Add(const CallRecord& record, std::chrono::steady_clock::time_point started) {
    // The first call has no predecessor, so n calls give n - 1 intervals.
    if (started_) {
        intervals_.Add(std::chrono::duration_cast<std::chrono::microseconds>(started - lastStart_));
    }
    started_ = true;
    lastStart_ = started;
    // Failed calls are added too: Calls() is this histogram's count, and FailureCount() is that
    // count less the successes.
    durations_.Add(record.duration);
    // A failure report always leaves an error number; a success leaves none.
    if (record.errorNumber == 0) {
        ++successes_;
    } else {
        CountFailure(record.status);
    }
    if (FunctionRow(record.function).shape == CallShape::Read) CountChange(record);
}

// Also forgets the last start and the last values, so the next call adds neither an interval nor a
// change.
void CallStatistics::Clear() {
    *this = CallStatistics{};
}

void CallStatistics::CountFailure(const std::u16string& status) {
    // For an empty status the search finds nothing, and npos + 1 wraps to 0, which leaves an empty
    // line.
    const std::u16string_view line =
        std::u16string_view(status).substr(0, status.find_last_not_of(u'\n') + 1);
    const auto kind = std::find_if(failures_.begin(), failures_.end(),
                                   [&](const FailureKind& k) { return k.status == line; });
    if (kind != failures_.end()) {
        ++kind->count;
    } else if (failures_.size() < kFailureKindCapacity) {
        failures_.push_back({std::u16string(line), 1});
    } else {
        // Once the list is full, new kinds end up here, while those already listed go on counting
        // by themselves.
        ++otherFailures_;
    }
}

// Only a read that returned its values counts; the first of them has nothing to differ from.
void CallStatistics::CountChange(const CallRecord& record) {
    // Set before the failure check, so a run whose reads all failed still shows its changes line,
    // with 0.
    reads_ = true;
    if (record.errorNumber != 0) return;
    // Compared with the last successful read, across failures between: values 5, 5, failure, 7, 5
    // make two changes. A different number of values is a change as well.
    const bool changed = record.readBits != lastBits_ || record.readRegisters != lastRegisters_;
    if (valuesKept_ && changed) ++valueChanges_;
    // Assigned in place, so that the kept values reuse their room from read to read.
    lastBits_.assign(record.readBits.begin(), record.readBits.end());
    lastRegisters_.assign(record.readRegisters.begin(), record.readRegisters.end());
    valuesKept_ = true;
}

// Each line starts with the line end instead of closing with it, so the caller's text must already
// hold a first line.
void CallStatistics::AppendFailures(std::u16string& text, const std::vector<FailureKind>& failures,
                                    std::uint64_t otherFailures, const RepeatWords& words) {
    for (const FailureKind& kind : failures) {
        AppendParts(text, kLineEnd, kind.status, ": ", CountText(kind.count));
    }
    if (otherFailures != 0) {
        AppendParts(text, kLineEnd, words.otherFailures, ": ", CountText(otherFailures));
    }
}

std::u16string CallStatistics::Text(const RepeatWords& words) const {
    std::u16string text;
    AppendParts(text, words.calls, ": ", CountText(Calls()), ", ", words.successes, ": ",
                CountText(successes_), ", ", words.failures, ": ", CountText(FailureCount()));
    AppendFailures(text, failures_, otherFailures_, words);
    if (Calls() != 0) {
        AppendParts(text, kLineEnd, words.duration, ": ", words.minimum, " ",
                    MillisecondsText(durations_.Minimum()), ", ", words.median, " ",
                    MillisecondsText(durations_.Percentile(kMedian)), ", ", words.percentile95, " ",
                    MillisecondsText(durations_.Percentile(kHighPercentile)), ", ", words.maximum,
                    " ", MillisecondsText(durations_.Maximum()));
    }
    // Still empty after a single call, when there is no median to show.
    if (intervals_.Count() != 0) {
        AppendParts(text, kLineEnd, words.interval, ": ",
                    MillisecondsText(intervals_.Percentile(kMedian)));
    }
    if (reads_) AppendParts(text, kLineEnd, words.changes, ": ", CountText(valueChanges_));
    return text;
}
