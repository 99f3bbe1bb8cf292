/*
 * Add counts a duration in the bucket BucketOf picks; Percentile walks the counts up to a rank and
 * turns that bucket back into a time with MiddleOf, so the two mappings must change together.
 */
#include "DurationHistogram.h"

#include <algorithm>
#include <bit>

std::size_t DurationHistogram::BucketOf(std::uint64_t microseconds) {
    if (microseconds < kSubBuckets) return static_cast<std::size_t>(microseconds);
    // The doubling it lies in, and its top bits below the leading one within that doubling.
    const int shift =
        std::min(static_cast<int>(std::bit_width(microseconds)) - (kExactBits + 1), kDoublings - 1);
    // For 1000 the shift is 1 and top is 500, giving bucket 512 + 244 = 756. The cap sends longer
    // durations to the last bucket.
    const std::uint64_t top = std::min(microseconds >> shift, 2 * kSubBuckets - 1);
    return static_cast<std::size_t>(kSubBuckets * (shift + 1) + (top - kSubBuckets));
}

std::uint64_t DurationHistogram::MiddleOf(std::size_t bucket) {
    if (bucket < kSubBuckets) return bucket;
    const int shift = static_cast<int>(bucket / kSubBuckets) - 1;
    const std::uint64_t lowest = (kSubBuckets + bucket % kSubBuckets) << shift;
    return lowest + ((std::uint64_t{1} << shift) - 1) / 2;
}

void DurationHistogram::Add(std::chrono::microseconds duration) {
    // A negative duration counts as 0; cast to unsigned it would become huge.
    const std::chrono::microseconds taken = std::max(duration, std::chrono::microseconds{});
    ++counts_[BucketOf(static_cast<std::uint64_t>(taken.count()))];
    minimum_ = count_ == 0 ? taken : std::min(minimum_, taken);
    maximum_ = count_ == 0 ? taken : std::max(maximum_, taken);
    ++count_;
}

void DurationHistogram::Clear() {
    *this = {};
}

std::chrono::microseconds DurationHistogram::Percentile(int percent) const {
    if (count_ == 0) return {};
    const std::uint64_t clamped = static_cast<std::uint64_t>(std::clamp(percent, 0, 100));
    // Rounds up, to at least 1: the median of 4 has rank (200 + 99) / 100 = 2.
    const std::uint64_t rank = std::max<std::uint64_t>((clamped * count_ + 99) / 100, 1);
    if (rank == count_) return maximum_;
    std::uint64_t seen = 0;
    // The last bucket holds every longer duration too: the longest stands for it.
    for (std::size_t bucket = 0; bucket + 1 < kBuckets; ++bucket) {
        seen += counts_[bucket];
        if (seen >= rank) {
            const std::chrono::microseconds middle{static_cast<std::int64_t>(MiddleOf(bucket))};
            // A bucket's middle can lie outside the durations really added.
            return std::clamp(middle, minimum_, maximum_);
        }
    }
    return maximum_;
}
