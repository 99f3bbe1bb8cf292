// A repeat and a timeout sweep beside Nettap's window, against the scripted slave on loopback.

#include "nettap/NettapDlg.h"
#include "support/RepeatTest.h"

namespace {

class NettapRepeatTest : public RepeatTest<CNettapDlg, Transport::Tcp> {};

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

TEST_F(NettapRepeatTest, ASweepFindsTheTimeoutTheSlaveNeedsAndSetsItBack) {
    SweepFindsTheTimeoutTheSlaveNeeds();
}

TEST_F(NettapRepeatTest, RefusesWithoutAContextOrALastCallOrForAConnect) {
    RefusesWhatCannotBeRepeated();
}

}  // namespace
