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

}  // namespace
