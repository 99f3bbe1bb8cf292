#pragma once

// What a repeat or a timeout sweep is asked to do, read from the texts typed for it, and which
// calls may be repeated at all. A text that is no whole number within its range is refused, so
// that nothing starts on a value other than the one typed.

#include <cstdint>
#include <optional>

#include "LibraryFunction.h"
#include "platform/crt/WideText.h"

// No repeat or sweep makes more calls than this.
inline constexpr std::uint32_t kMostRepeatedCalls = 100000;
// An hour, as the longest interval between two calls and the longest timeout a sweep tries.
inline constexpr std::uint32_t kLongestRepeatMs = 3600000;

struct RepeatPlan {
    std::uint32_t intervalMs = 0;        // from one call's start to the next; 0: as fast as they go
    std::optional<std::uint32_t> count;  // none: until stopped
};

// Response timeouts from fromMs to toMs in steps of stepMs, callsEach calls at each.
struct SweepPlan {
    std::uint32_t intervalMs = 0;
    std::uint32_t fromMs = 0;
    std::uint32_t toMs = 0;
    std::uint32_t stepMs = 0;
    std::uint32_t callsEach = 0;

    std::uint32_t Steps() const { return (toMs - fromMs) / stepMs + 1; }
    std::uint32_t TimeoutMs(std::uint32_t step) const { return fromMs + step * stepMs; }
};

// Why a repeat does not start.
enum class RepeatRefusal : std::uint8_t {
    None,
    InvalidArgument,  // a text that is no value in its range
    NoContext,
    NoLastCall,
    NotRepeatable,  // the last call is one that makes no sense repeated
};

// The interval in milliseconds and the count, blank for a repeat until stopped.
std::optional<RepeatPlan> ReadRepeatPlan(const WCHAR* interval, const WCHAR* count);
// The interval, and the sweep's first and last timeout, its step and its calls at each.
std::optional<SweepPlan> ReadSweepPlan(const WCHAR* interval, const WCHAR* from, const WCHAR* to,
                                       const WCHAR* step, const WCHAR* callsEach);

// The data calls and modbus_set_slave: calls that ask the same again. Creating, connecting,
// closing, freeing and setting a timeout are one-off steps.
bool IsRepeatable(LibraryFunction function);
