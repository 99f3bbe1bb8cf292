// A repeat and a timeout sweep beside Nettap's window, against the scripted slave on loopback.

#include "nettap/NettapDlg.h"
#include "support/RepeatTest.h"

namespace {

// Runs the shared repeat and sweep checks with Nettap's dialog over TCP. The checks live in the
// base class, and each test here only names one, since a test has to be registered for a concrete
// fixture. The fixture adds nothing, which lets the table of refusals below build on it too.
class NettapRepeatTest : public RepeatTest<CNettapDlg, Transport::Tcp> {};

// The interval is passed as text, in milliseconds.
TEST_F(NettapRepeatTest, FiftyReadsAt100msOfAChangingCounter) {
    FiftyReadsOfAChangingCounter(u"100");
}

TEST_F(NettapRepeatTest, EveryThirdCallFailsAndEachKindIsCounted) {
    EveryThirdCallFails();
}

TEST_F(NettapRepeatTest, StopAfterTenLeavesTenCalls) {
    StopAfterTenLeavesTen();
}

TEST_F(NettapRepeatTest, AMasterClickGoesBetweenTwoRepetitions) {
    AMasterClickInterleaves();
}

TEST_F(NettapRepeatTest, AWriteRepeatsFromTheWindowsSendBuffer) {
    AWriteRepeatsFromTheWindowsSendBuffer();
}

TEST_F(NettapRepeatTest, ACallOfTheWindowBesideLeavesTheMasterWindowAlone) {
    ACallOfTheWindowBesideLeavesTheMasterWindowAlone();
}

TEST_F(NettapRepeatTest, ASweepFindsTheTimeoutTheSlaveNeedsAndSetsItBack) {
    SweepFindsTheTimeoutTheSlaveNeeds();
}

TEST_F(NettapRepeatTest, RefusesWithoutAContextOrALastCallOrForAConnect) {
    RefusesWhatCannotBeRepeated();
}

TEST_F(NettapRepeatTest, StartInTheTrafficWindowRepeatsAndShowsStatistics) {
    StartInTheWindowRepeatsAndShowsStatistics();
}

TEST_F(NettapRepeatTest, EscapeStopsARepeatAndClosingTheWindowStopsOne) {
    EscapeStopsAndClosingStops();
}

TEST_F(NettapRepeatTest, ASweepFromTheTrafficWindowSaysWhatItSetBack) {
    SweepInTheWindow();
}

// Adds the row parameter to the same fixture, so a refusal starts from the same window and slave
// as the other tests.
class NettapRepeatRefusal : public NettapRepeatTest,
                            public testing::WithParamInterface<RepeatRefusalRow> {};

TEST_P(NettapRepeatRefusal, SaysWhyInTheWindowAndMakesNoCall) {
    RefusedInTheWindow(GetParam());
}

// The rows come from the shared support code; their names become part of the test names, so they
// must be unique and free of blanks.
INSTANTIATE_TEST_SUITE_P(Table, NettapRepeatRefusal, testing::ValuesIn(kRepeatRefusalRows),
                         [](const auto& info) { return info.param.name; });

}  // namespace
