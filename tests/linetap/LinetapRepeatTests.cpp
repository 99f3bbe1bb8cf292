// A repeat and a timeout sweep beside Linetap's window, against the scripted slave on a
// pseudo-terminal.

#include "linetap/LinetapDlg.h"
#include "support/RepeatTest.h"

namespace {

// The scenarios are member functions of RepeatTest, so apart from the set_slave test, which spells
// out its steps, each test here runs one of them over RTU.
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

TEST_F(LinetapRepeatTest, AWriteRepeatsFromTheWindowsSendBuffer) {
    AWriteRepeatsFromTheWindowsSendBuffer();
}

TEST_F(LinetapRepeatTest, ACallOfTheWindowBesideLeavesTheMasterWindowAlone) {
    ACallOfTheWindowBesideLeavesTheMasterWindowAlone();
}

// The master window's own set_slave is repeated as its click: its status line and return value
// are the repetition's, not those of the read clicked between two of them.
TEST_F(LinetapRepeatTest, ASetSlaveRepeatsAsItsClick) {
    ASSERT_NO_FATAL_FAILURE(Connect());
    driver_.Type(IDC_EDIT_SLAVE, QString::number(kSlaveId));
    // Clicked after Connect, so that set_slave is the window's latest call when the repeat starts.
    driver_.Click(IDC_BTN_SET_SLAVE);
    dialog_.Calls().AddObserver(keeper_);
    ASSERT_NO_FATAL_FAILURE(RepeatAroundAClick());
    // A successful read would show its register count here, so ret = 0 tells the repeated
    // set_slave from the read.
    ExpectStatus(u"ret = 0 : No error\n", 0);
    // One record is left out of the count: the read clicked between two repetitions. A further
    // call of another kind would break the equality.
    EXPECT_EQ(RecordsOf(LibraryFunction::SetSlave), keeper_.records.size() - 1);
    for (const CallRecord& record : keeper_.records) {
        if (record.function == LibraryFunction::SetSlave) {
            EXPECT_EQ(record.arguments.slave, kSlaveId);
        }
    }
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

// TEST_P needs both bases: the first brings the window and slave, the second brings GetParam()
// with the row to try.
class LinetapRepeatRefusal : public LinetapRepeatTest,
                             public testing::WithParamInterface<RepeatRefusalRow> {};

TEST_P(LinetapRepeatRefusal, SaysWhyInTheWindowAndMakesNoCall) {
    RefusedInTheWindow(GetParam());
}

// The row's name becomes the end of the test's name, so names must be unique and made of letters,
// digits or underscores.
INSTANTIATE_TEST_SUITE_P(Table, LinetapRepeatRefusal, testing::ValuesIn(kRepeatRefusalRows),
                         [](const auto& info) { return info.param.name; });

}  // namespace
