#pragma once

// The words of a repeat's statistics, a timeout sweep's table and the window's status line of a
// repeat in the build's language, as the traffic window finds them among its resources. Numbers,
// status lines, function names and "ms" read the same in every language.

#include <string>

struct RepeatWords {
    std::u16string calls;          // "Calls"
    std::u16string successes;      // "successes"
    std::u16string failures;       // "failures"
    std::u16string otherFailures;  // "other failures", beyond the kinds counted one by one
    std::u16string duration;       // "Duration"
    std::u16string minimum;        // "min"
    std::u16string median;         // "median"
    std::u16string percentile95;   // "95th percentile"
    std::u16string maximum;        // "max"
    std::u16string interval;       // "Interval (median)"
    std::u16string changes;        // "Reads whose values changed"
    std::u16string timeout;        // "Timeout", a sweep row's lead
    std::u16string smallest;       // "Smallest timeout without a failure:"
    std::u16string none;           // "none", when every timeout had failures
    // What the window's own status line says of a repeat; statistics and tables need none.
    std::u16string noContext{};      // "No context: create one first"
    std::u16string noLastCall{};     // "No call to repeat: ..."
    std::u16string notRepeatable{};  // after the function's name: "is not repeated: ..."
    std::u16string running{};        // "Repeating"
    std::u16string done{};           // "Done"
    std::u16string stopped{};        // "Stopped"
    // "Response timeout set back to", then the seconds and microseconds.
    std::u16string timeoutSetBack{};
};
