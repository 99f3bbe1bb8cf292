#pragma once

// Durations counted in a fixed table of buckets, so that a repeat of any length keeps the same
// memory and still gives its median and percentiles: exact below 256 microseconds, then 256
// buckets to each doubling, so that a bucket is never wider than 1/256 of the durations in it
// (0.4 %, 0.4 ms at 100 ms), up to 2^32 microseconds (some 71 minutes), beyond which durations
// count in the last bucket. The shortest and the longest are kept exactly.

#include <array>
#include <chrono>
#include <cstdint>

class DurationHistogram {
public:
    void Add(std::chrono::microseconds duration);
    void Clear();

    std::uint64_t Count() const { return count_; }
    // Both 0 while nothing was added.
    std::chrono::microseconds Minimum() const { return minimum_; }
    std::chrono::microseconds Maximum() const { return maximum_; }
    // The duration that `percent` of those added do not exceed (the nearest rank: the median of
    // an even count is the lower middle one), to within its bucket; 0 while nothing was added.
    std::chrono::microseconds Percentile(int percent) const;

private:
    static constexpr int kExactBits = 8;
    static constexpr std::uint64_t kSubBuckets = 1u << kExactBits;  // to each doubling
    static constexpr int kDoublings = 32 - kExactBits;
    static constexpr std::size_t kBuckets = kSubBuckets * (kDoublings + 1);

    static std::size_t BucketOf(std::uint64_t microseconds);
    // The middle of a bucket's durations.
    static std::uint64_t MiddleOf(std::size_t bucket);

    std::array<std::uint64_t, kBuckets> counts_{};
    std::uint64_t count_ = 0;
    std::chrono::microseconds minimum_{};
    std::chrono::microseconds maximum_{};
};
