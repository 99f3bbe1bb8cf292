// A repeat and a timeout sweep beside Linetap's window, against the scripted slave on a
// pseudo-terminal.

#include "linetap/LinetapDlg.h"
#include "support/RepeatTest.h"

namespace {

class LinetapRepeatTest : public RepeatTest<CLinetapDlg, Transport::Rtu> {};

TEST_F(LinetapRepeatTest, FiftyReadsAsFastAsTheyGoOfAChangingCounter) {
    FiftyReadsOfAChangingCounter(u"0");
}

TEST_F(LinetapRepeatTest, EveryThirdCallFailsAndEachKindIsCounted) {
    EveryThirdCallFails();
}

TEST_F(LinetapRepeatTest, StopAfterTenLeavesTenCalls) {
    StopAfterTenLeavesTen();
}

TEST_F(LinetapRepeatTest, AMasterClickGoesBetweenTwoRepetitions) {
    AMasterClickInterleaves();
}

TEST_F(LinetapRepeatTest, ASweepFindsTheTimeoutTheSlaveNeedsAndSetsItBack) {
    SweepFindsTheTimeoutTheSlaveNeeds();
}

TEST_F(LinetapRepeatTest, RefusesWithoutAContextOrALastCallOrForAConnect) {
    RefusesWhatCannotBeRepeated();
}

TEST_F(LinetapRepeatTest, StartInTheTrafficWindowRepeatsAndShowsStatistics) {
    StartInTheWindowRepeatsAndShowsStatistics();
}

TEST_F(LinetapRepeatTest, EscapeStopsARepeatAndClosingTheWindowStopsOne) {
    EscapeStopsAndClosingStops();
}

TEST_F(LinetapRepeatTest, ASweepFromTheTrafficWindowSaysWhatItSetBack) {
    SweepInTheWindow();
}

class LinetapRepeatRefusal : public LinetapRepeatTest,
                             public testing::WithParamInterface<RepeatRefusalRow> {};

TEST_P(LinetapRepeatRefusal, SaysWhyInTheWindowAndMakesNoCall) {
    RefusedInTheWindow(GetParam());
}

INSTANTIATE_TEST_SUITE_P(Table, LinetapRepeatRefusal, testing::ValuesIn(kRepeatRefusalRows),
                         [](const auto& info) { return info.param.name; });

}  // namespace
