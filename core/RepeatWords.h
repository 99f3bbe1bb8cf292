#pragma once

// The words of a repeat's statistics and a timeout sweep's table in the build's language, as the
// traffic window finds them among its resources. Numbers, status lines and "ms" read the same in
// every language.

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
};
