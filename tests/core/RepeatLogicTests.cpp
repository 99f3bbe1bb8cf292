// A repeat's plain logic against hand-computed figures: the histogram's percentiles, the
// statistics over records, the texts a repeat and a sweep are started from, and a sweep's rows.

#include <gtest/gtest.h>

#include <string>

#include "core/CallStatistics.h"
#include "core/DurationHistogram.h"
#include "core/RepeatPlan.h"
#include "core/TimeoutSweep.h"

namespace {

using std::chrono::microseconds;
using std::chrono::milliseconds;
using Clock = std::chrono::steady_clock;

// The reports take their labels from the caller and add the numbers, the "ms" and the punctuation
// themselves. The label for the smallest timeout is the exception: it brings its own colon.
// Designated initializers must follow the order in which RepeatWords declares its members.
const RepeatWords kWords{.calls = u"Calls",
                         .successes = u"successes",
                         .failures = u"failures",
                         .otherFailures = u"other failures",
                         .duration = u"Duration",
                         .minimum = u"min",
                         .median = u"median",
                         .percentile95 = u"95th percentile",
                         .maximum = u"max",
                         .interval = u"Interval (median)",
                         .changes = u"Reads whose values changed",
                         .timeout = u"Timeout",
                         .smallest = u"Smallest timeout without a failure:",
                         .none = u"none"};

// Builds a successful read of one register. The value is what the count of changed reads compares,
// and the status ends with a line break that the reports have to remove.
CallRecord Read(std::uint16_t value, microseconds duration) {
    return {.function = LibraryFunction::ReadRegisters,
            .arguments = {.address = 0, .count = 1},
            .ret = 1,
            .status = u"ret = 1 : No error\n",
            .duration = duration,
            .readRegisters = {value}};
}

// Builds a read that failed with -1. No registers are set, so such a record has no values to
// compare with an earlier read.
CallRecord Failed(const char16_t* status, int errorNumber, microseconds duration) {
    return {.function = LibraryFunction::ReadRegisters,
            .arguments = {.address = 0, .count = 1},
            .ret = -1,
            .errorNumber = errorNumber,
            .status = status,
            .duration = duration};
}

TEST(DurationHistogram, IsExactBelow256MicrosecondsAndWithinABucketAbove) {
    DurationHistogram h;
    // An empty histogram answers 0 for a percentile; callers need no check for an empty one.
    EXPECT_EQ(h.Percentile(50), microseconds{0});
    // The values go in unsorted. Of five, the 50th percentile is rank 2.5 rounded up, the third
    // smallest, which is 3; the 95th is rank 4.75 rounded up, the fifth, which is 5. The 0th still
    // gives the smallest value.
    for (int us : {5, 1, 3, 2, 4}) h.Add(microseconds{us});
    EXPECT_EQ(h.Count(), 5u);
    EXPECT_EQ(h.Minimum(), microseconds{1});
    EXPECT_EQ(h.Maximum(), microseconds{5});
    EXPECT_EQ(h.Percentile(50), microseconds{3});
    EXPECT_EQ(h.Percentile(95), microseconds{5});
    EXPECT_EQ(h.Percentile(0), microseconds{1});

    DurationHistogram wide;
    for (int i = 0; i < 100; ++i) wide.Add(microseconds{100000 + i});  // 100.000 to 100.099 ms
    const auto median = wide.Percentile(50).count();
    // The 50th of the hundred values is 100049. Above 256 microseconds the answer may be off by
    // the width of a bucket, so the test allows 100000 / 256, which is 390 microseconds in whole
    // numbers. The maximum is kept apart from the buckets and must match exactly.
    EXPECT_NEAR(median, 100049, 100000 / 256);
    EXPECT_EQ(wide.Maximum(), microseconds{100099});
    wide.Add(std::chrono::hours{5});  // beyond the table: the last bucket, the maximum exact
    EXPECT_EQ(wide.Maximum(), std::chrono::hours{5});
    // The top percentile must give the recorded maximum, not the limit of the last bucket, which
    // lies far below five hours.
    EXPECT_EQ(wide.Percentile(100), std::chrono::hours{5});
    wide.Add(microseconds{-3});  // no clock runs backwards: taken as 0
    EXPECT_EQ(wide.Minimum(), microseconds{0});
}

// Half of four is rank 2, so the answer is 20, a value that was really added, and not the average
// 25.
TEST(DurationHistogram, TheMedianOfAnEvenCountIsTheLowerMiddleOne) {
    DurationHistogram h;
    for (int us : {10, 20, 30, 40}) h.Add(microseconds{us});
    EXPECT_EQ(h.Percentile(50), microseconds{20});
}

TEST(CallStatistics, CountsSuccessesFailuresByKindIntervalsAndChangedValues) {
    CallStatistics s;
    // The times are handed in with each record, so the test sets the intervals by hand and neither
    // waits nor depends on the real clock.
    const Clock::time_point t0{};
    s.Add(Read(7, microseconds{400}), t0);
    s.Add(Read(7, microseconds{600}), t0 + milliseconds{100});  // the same values
    s.Add(Failed(u"ret = -1 : Connection timed out\n", 110, microseconds{500000}),
          t0 + milliseconds{200});
    s.Add(Read(8, microseconds{500}), t0 + milliseconds{801});  // changed
    s.Add(Failed(u"ret = -1 : Illegal data address\n", 112345680, microseconds{300}),
          t0 + milliseconds{901});
    s.Add(Failed(u"ret = -1 : Connection timed out\n", 110, microseconds{500000}),
          t0 + milliseconds{1001});
    // This read is compared with the last successful one, which also gave 8, although two failures
    // came between. A failure therefore does not reset the remembered values. The only change
    // counted is from 7 to 8, and the first read counts as none.
    s.Add(Read(8, microseconds{450}), t0 + milliseconds{1601});  // as the last values read
    EXPECT_EQ(s.Calls(), 7u);
    EXPECT_EQ(s.Successes(), 4u);
    EXPECT_EQ(s.FailureCount(), 3u);
    // The two timeouts share one entry, so three failures make two kinds. The test must stop here
    // if the size is wrong, because the next lines index into the list.
    ASSERT_EQ(s.Failures().size(), 2u);
    // The trailing line break of the status is gone, which lets the report put the count on the
    // same line.
    EXPECT_EQ(s.Failures()[0].status, u"ret = -1 : Connection timed out");
    EXPECT_EQ(s.Failures()[0].count, 2u);
    EXPECT_EQ(s.Failures()[1].count, 1u);
    EXPECT_EQ(s.ValueChanges(), 1u);
    // Sorted, the durations are 300, 400, 450, 500, 600 and twice 500000 microseconds: the fourth
    // of seven is the median, and rank 6.65 rounded up is the seventh. The intervals are 100, 100,
    // 601, 100, 100 and 600 ms, whose third smallest is 100. Failed calls count in both figures.
    EXPECT_EQ(s.Text(kWords),
              u"Calls: 7, successes: 4, failures: 3\r\n"
              u"ret = -1 : Connection timed out: 2\r\n"
              u"ret = -1 : Illegal data address: 1\r\n"
              u"Duration: min 0.300 ms, median 0.500 ms, 95th percentile 500.000 ms, max "
              u"500.000 ms\r\n"
              u"Interval (median): 100.000 ms\r\n"
              u"Reads whose values changed: 1");
    // After clearing, the report shrinks to its first line: without calls there is nothing to say
    // about durations, intervals or changes.
    s.Clear();
    EXPECT_EQ(s.Text(kWords), u"Calls: 0, successes: 0, failures: 0");
}

TEST(CallStatistics, AWriteHasNoChangedValuesAndManyKindsCountTogetherBeyondTheCapacity) {
    CallStatistics s;
    for (std::size_t kind = 0; kind < kFailureKindCapacity + 3; ++kind) {
        // The error number is the same in each record and only the letter in the status differs,
        // so it is the text that keeps these kinds apart. The return value stays at its default,
        // which has to count as a failure for the figures below to hold.
        CallRecord write{.function = LibraryFunction::WriteRegister,
                         .errorNumber = 1,
                         .status = u"ret = -1 : kind " + std::u16string(1, u'A' + kind) + u"\n"};
        s.Add(write, Clock::time_point{});
    }
    EXPECT_FALSE(s.Reads());
    // The list stops growing at its capacity. The three kinds beyond it are counted together, so
    // no failure is lost from the total.
    EXPECT_EQ(s.Failures().size(), kFailureKindCapacity);
    EXPECT_EQ(s.OtherFailures(), 3u);
    // Only the end is compared, because the number of lines before it depends on the capacity. A
    // write has no values read, so the interval is the last line and the one about changed values
    // is left out. All records carry the same time, hence the interval of 0.
    EXPECT_TRUE(
        s.Text(kWords).ends_with(u"\r\nother failures: 3\r\n"
                                 u"Duration: min 0.000 ms, median 0.000 ms, 95th "
                                 u"percentile 0.000 ms, max 0.000 ms\r\n"
                                 u"Interval (median): 0.000 ms"));
}

// In a refused row the interval and the number of calls are mere fillers and are not compared. In
// a valid row, a missing number of calls means the repeat runs until it is stopped.
struct RepeatTexts {
    const char* name;
    const char16_t* interval;
    const char16_t* count;
    bool valid;
    std::uint32_t intervalMs;
    std::optional<std::uint32_t> calls;
};

class RepeatPlanText : public testing::TestWithParam<RepeatTexts> {};

TEST_P(RepeatPlanText, IsReadOrRefused) {
    const RepeatTexts& row = GetParam();
    const std::optional<RepeatPlan> plan = ReadRepeatPlan(row.interval, row.count);
    ASSERT_EQ(plan.has_value(), row.valid);
    // A row refused as expected ends here, before the plan is dereferenced.
    if (!plan) return;
    EXPECT_EQ(plan->intervalMs, row.intervalMs);
    EXPECT_EQ(plan->count, row.calls);
}

// The two fields treat blank and zero in opposite ways: a blank count means no limit while a blank
// interval is refused, and an interval of 0 is taken while 0 calls are refused. The upper limits
// are 100000 calls and 3600000 ms, which is 60 * 60 * 1000; one more of either is refused.
INSTANTIATE_TEST_SUITE_P(
    Table, RepeatPlanText,
    testing::Values(RepeatTexts{"FiftyAt100", u"100", u"50", true, 100, 50},
                    RepeatTexts{"AsFastAsTheyGoUntilStopped", u"0", u"", true, 0, std::nullopt},
                    RepeatTexts{"BlanksAreNoCount", u"5", u"   ", true, 5, std::nullopt},
                    RepeatTexts{"TheMostCalls", u"1", u"100000", true, 1, 100000},
                    RepeatTexts{"AnHour", u"3600000", u"1", true, 3600000, 1},
                    RepeatTexts{"MoreThanTheMostCalls", u"1", u"100001", false, 0, std::nullopt},
                    RepeatTexts{"ZeroCalls", u"1", u"0", false, 0, std::nullopt},
                    RepeatTexts{"NegativeInterval", u"-1", u"5", false, 0, std::nullopt},
                    RepeatTexts{"NegativeCount", u"1", u"-5", false, 0, std::nullopt},
                    RepeatTexts{"BlankInterval", u"", u"5", false, 0, std::nullopt},
                    RepeatTexts{"Text", u"fast", u"5", false, 0, std::nullopt},
                    RepeatTexts{"Fraction", u"0.5", u"5", false, 0, std::nullopt},
                    RepeatTexts{"BeyondAnHour", u"3600001", u"5", false, 0, std::nullopt}),
    [](const auto& info) { return info.param.name; });

struct SweepTexts {
    const char* name;
    const char16_t* from;
    const char16_t* to;
    const char16_t* step;
    const char16_t* callsEach;
    bool valid;
    std::uint32_t steps;
};

class SweepPlanText : public testing::TestWithParam<SweepTexts> {};

TEST_P(SweepPlanText, IsReadOrRefused) {
    const SweepTexts& row = GetParam();
    // The interval is the same in each row, since the repeat's own table already covers it.
    const std::optional<SweepPlan> plan =
        ReadSweepPlan(u"10", row.from, row.to, row.step, row.callsEach);
    ASSERT_EQ(plan.has_value(), row.valid);
    if (plan) {
        EXPECT_EQ(plan->Steps(), row.steps);
    }
}

// From 100 to 500 by 100 is (500 - 100) / 100 + 1 = 5 timeouts. Up to 550 the division gives 4.5,
// rounded down, so it is still 5 and the last timeout is 500, not 550. The limit on calls applies
// to the whole sweep: 1000 timeouts with 100 calls each make 100000 and pass, with 101 each they
// make 101000 and are refused.
INSTANTIATE_TEST_SUITE_P(
    Table, SweepPlanText,
    testing::Values(SweepTexts{"OneHundredToFiveHundred", u"100", u"500", u"100", u"3", true, 5},
                    SweepTexts{"AStepBeyondTheLast", u"100", u"550", u"100", u"3", true, 5},
                    SweepTexts{"OneTimeout", u"300", u"300", u"1", u"1", true, 1},
                    SweepTexts{"TheMostCalls", u"1", u"1000", u"1", u"100", true, 1000},
                    SweepTexts{"MoreThanTheMostCalls", u"1", u"1000", u"1", u"101", false, 0},
                    SweepTexts{"FromAfterTo", u"500", u"100", u"100", u"3", false, 0},
                    SweepTexts{"ZeroSteps", u"100", u"500", u"0", u"3", false, 0},
                    SweepTexts{"ZeroTimeout", u"0", u"500", u"100", u"3", false, 0},
                    SweepTexts{"NegativeFrom", u"-100", u"500", u"100", u"3", false, 0},
                    SweepTexts{"NoCalls", u"100", u"500", u"100", u"0", false, 0},
                    SweepTexts{"Blank", u"100", u"", u"100", u"3", false, 0}),
    [](const auto& info) { return info.param.name; });

// Setting the slave may repeat although it reads and writes no data, while setting the response
// timeout may not. These are samples of the library's functions, not the full list.
TEST(RepeatPlan, OnlyTheDataCallsAndSetSlaveRepeat) {
    EXPECT_TRUE(IsRepeatable(LibraryFunction::ReadBits));
    EXPECT_TRUE(IsRepeatable(LibraryFunction::WriteRegisters));
    EXPECT_TRUE(IsRepeatable(LibraryFunction::SetSlave));
    EXPECT_FALSE(IsRepeatable(LibraryFunction::Connect));
    EXPECT_FALSE(IsRepeatable(LibraryFunction::NewTcp));
    EXPECT_FALSE(IsRepeatable(LibraryFunction::Free));
    EXPECT_FALSE(IsRepeatable(LibraryFunction::SetResponseTimeout));
}

TEST(TimeoutSweep, RowsEachTimeoutAndFindsTheSmallestWithoutAFailure) {
    // Three timeouts with two calls each make six calls. The plan is dereferenced unchecked, so
    // these texts must stay valid.
    const SweepPlan plan = *ReadSweepPlan(u"0", u"100", u"300", u"100", u"2");
    TimeoutSweep sweep(plan);
    const Clock::time_point t0{};
    const char16_t* timedOut = u"ret = -1 : Connection timed out\n";
    // This holds only until the first result of a timeout is added, which marks the moment to
    // apply TimeoutMs before calling.
    EXPECT_TRUE(sweep.StepStarting());
    EXPECT_EQ(sweep.TimeoutMs(), 100u);
    sweep.Add(Failed(timedOut, 110, milliseconds{100}), t0);
    EXPECT_FALSE(sweep.StepStarting());
    sweep.Add(Failed(timedOut, 110, milliseconds{101}), t0);
    // The second result completes the first timeout, and the sweep moves on by itself; nothing has
    // to tell it that a step has ended.
    EXPECT_EQ(sweep.TimeoutMs(), 200u);
    // One failure among the two calls is enough to rule out 200 ms, even though the other call
    // succeeds.
    sweep.Add(Failed(timedOut, 110, milliseconds{200}), t0);
    sweep.Add(Read(1, milliseconds{150}), t0);
    sweep.Add(Read(1, milliseconds{150}), t0);
    // The report can be taken in the middle of a sweep. At 300 ms one call has succeeded, but the
    // step is not complete, so it does not count yet and the answer is "none". The medians are
    // again the lower of two values: 100 of 100 and 101, 150 of 150 and 200.
    EXPECT_EQ(sweep.Text(kWords),
              u"Timeout 100 ms: Calls: 2, failures: 2, median 100.000 ms, max 101.000 ms\r\n"
              u"ret = -1 : Connection timed out: 2\r\n"
              u"Timeout 200 ms: Calls: 2, failures: 1, median 150.000 ms, max 200.000 ms\r\n"
              u"ret = -1 : Connection timed out: 1\r\n"
              u"Timeout 300 ms: Calls: 1, failures: 0, median 150.000 ms, max 150.000 ms\r\n"
              u"Smallest timeout without a failure: none");
    // The sixth result completes the last timeout. Only now does 300 ms qualify, with both of its
    // calls successful.
    sweep.Add(Read(1, milliseconds{151}), t0);
    EXPECT_TRUE(sweep.Done());
    EXPECT_EQ(sweep.Rows().size(), 3u);
    EXPECT_EQ(sweep.SmallestTimeoutWithoutFailure(), 300u);
    EXPECT_TRUE(sweep.Text(kWords).ends_with(u"\r\nSmallest timeout without a failure: 300 ms"));
}

}  // namespace
