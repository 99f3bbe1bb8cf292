/*
 * Reads the typed settings of a repeat or a timeout sweep into a plan, and tells which calls may
 * be repeated. Both readers pass every field through ReadInRange and return nothing if one is
 * refused, so a caller gets a whole plan or none.
 */
#include "RepeatPlan.h"

#include "WholeNumber.h"

namespace {

// A whole number from lowest to highest.
std::optional<std::uint32_t> ReadInRange(const WCHAR* text, std::uint32_t lowest,
                                         std::uint32_t highest) {
    std::uint32_t value = 0;
    // ReadWholeNumber is given the upper limit; the lower one is checked here, after value is
    // filled in.
    if (!ReadWholeNumber(text, highest, &value) || value < lowest) return std::nullopt;
    return value;
}

bool IsBlank(const WCHAR* text) {
    for (; *text != 0; ++text) {
        if (*text != u' ') return false;
    }
    // An empty text counts as blank too.
    return true;
}

}  // namespace

std::optional<RepeatPlan> ReadRepeatPlan(const WCHAR* interval, const WCHAR* count) {
    const std::optional<std::uint32_t> intervalMs = ReadInRange(interval, 0, kLongestRepeatMs);
    if (!intervalMs) return std::nullopt;
    RepeatPlan plan{.intervalMs = *intervalMs, .count = std::nullopt};
    if (!IsBlank(count)) {
        plan.count = ReadInRange(count, 1, kMostRepeatedCalls);
        // A count that was typed but refused must not pass for an empty one, which would mean a
        // repeat without end.
        if (!plan.count) return std::nullopt;
    }
    return plan;
}

// A timeout of 0 is none the library takes.
std::optional<SweepPlan> ReadSweepPlan(const WCHAR* interval, const WCHAR* from, const WCHAR* to,
                                       const WCHAR* step, const WCHAR* callsEach) {
    const auto intervalMs = ReadInRange(interval, 0, kLongestRepeatMs);
    const auto fromMs = ReadInRange(from, 1, kLongestRepeatMs);
    const auto toMs = ReadInRange(to, 1, kLongestRepeatMs);
    const auto stepMs = ReadInRange(step, 1, kLongestRepeatMs);
    const auto calls = ReadInRange(callsEach, 1, kMostRepeatedCalls);
    // Steps() subtracts unsigned numbers and divides by the step, so from may not exceed to and a
    // step of 0 is refused above.
    if (!intervalMs || !fromMs || !toMs || !stepMs || !calls || *fromMs > *toMs) {
        return std::nullopt;
    }
    const SweepPlan plan{.intervalMs = *intervalMs,
                         .fromMs = *fromMs,
                         .toMs = *toMs,
                         .stepMs = *stepMs,
                         .callsEach = *calls};
    // Multiplied in 64 bits, as the product can pass 32. From 100 to 1000 by 100 is 10 steps; with
    // 10000 calls each that makes 100000, just allowed.
    if (std::uint64_t{plan.Steps()} * plan.callsEach > kMostRepeatedCalls) return std::nullopt;
    return plan;
}

bool IsRepeatable(LibraryFunction function) {
    return IsDataCall(FunctionRow(function).shape) || function == LibraryFunction::SetSlave;
}
