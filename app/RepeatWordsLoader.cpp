/*
 * Fills the repeat's words from string resources by walking a table that pairs each resource id
 * with the member it belongs to.
 */
#include "RepeatWordsLoader.h"

#include "StringTableWords.h"
#include "res/resource.h"

namespace {

// Room for each word, terminator included.
constexpr int kRepeatWordCapacity = 128;

// The order of rows does not matter, as each names its own member. A member of RepeatWords without
// a row here would stay an empty string.
constexpr StringTableWord<RepeatWords> kWordRows[] = {
    {IDS_REPEAT_CALLS, &RepeatWords::calls},
    {IDS_REPEAT_SUCCESSES, &RepeatWords::successes},
    {IDS_REPEAT_FAILURES, &RepeatWords::failures},
    {IDS_REPEAT_OTHER_FAILURES, &RepeatWords::otherFailures},
    {IDS_REPEAT_DURATION, &RepeatWords::duration},
    {IDS_REPEAT_MINIMUM, &RepeatWords::minimum},
    {IDS_REPEAT_MEDIAN, &RepeatWords::median},
    {IDS_REPEAT_PERCENTILE_95, &RepeatWords::percentile95},
    {IDS_REPEAT_MAXIMUM, &RepeatWords::maximum},
    {IDS_REPEAT_INTERVAL, &RepeatWords::interval},
    {IDS_REPEAT_CHANGES, &RepeatWords::changes},
    {IDS_REPEAT_TIMEOUT, &RepeatWords::timeout},
    {IDS_REPEAT_SMALLEST, &RepeatWords::smallest},
    {IDS_REPEAT_NONE, &RepeatWords::none},
    {IDS_REPEAT_NO_CONTEXT, &RepeatWords::noContext},
    {IDS_REPEAT_NO_LAST_CALL, &RepeatWords::noLastCall},
    {IDS_REPEAT_NOT_REPEATABLE, &RepeatWords::notRepeatable},
    {IDS_REPEAT_RUNNING, &RepeatWords::running},
    {IDS_REPEAT_DONE, &RepeatWords::done},
    {IDS_REPEAT_STOPPED, &RepeatWords::stopped},
    {IDS_REPEAT_SET_BACK, &RepeatWords::timeoutSetBack},
};

}  // namespace

// The capacity is the template's last parameter and cannot be deduced, so the arguments before it
// are spelled out too. A capacity of 128 leaves 127 UTF-16 units for a word.
RepeatWords LoadRepeatWords() {
    return LoadStringTableWords<RepeatWords, std::size(kWordRows), kRepeatWordCapacity>(kWordRows);
}
