#pragma once

// A master window on the scripted slave with a repeat beside it, for the checks both programs
// share: a repeat's records, statistics and counts by kind, Stop, the master window's own clicks
// between the repetitions, the window's fields and state after a repetition as its click would
// leave them, the refusals, and a timeout sweep.

#include <QTest>
#include <algorithm>

#include "support/MasterShellInspector.h"
#include "support/MasterWindowFixture.h"
#include "support/RecordKeeper.h"
#include "support/RepeatTestHost.h"
#include "support/ScriptedSlave.h"

// What a Start or Sweep with these fields says in the traffic window, with no call made.
enum class RepeatBefore { Nothing, Connected, Read };

struct RepeatRefusalRow {
    const char* name;
    RepeatBefore before;
    std::vector<std::pair<int, QString>> fields;
    int button;
    QString status;
};

inline void PrintTo(const RepeatRefusalRow& row, std::ostream* os) {
    *os << row.name;
}

inline const RepeatRefusalRow kRepeatRefusalRows[] = {
    {"NoContext", RepeatBefore::Nothing, {}, IDC_BTN_REPEAT_START, "No context: create one first"},
    {"SweepNoContext",
     RepeatBefore::Nothing,
     {},
     IDC_BTN_SWEEP_START,
     "No context: create one first"},
    {"AfterConnect",
     RepeatBefore::Connected,
     {},
     IDC_BTN_REPEAT_START,
     "modbus_connect is not repeated: only the data calls and modbus_set_slave are"},
    {"NegativeInterval",
     RepeatBefore::Read,
     {{IDC_EDIT_REPEAT_INTERVAL, "-1"}},
     IDC_BTN_REPEAT_START,
     "Invalid argument"},
    {"TextInterval",
     RepeatBefore::Read,
     {{IDC_EDIT_REPEAT_INTERVAL, "fast"}},
     IDC_BTN_REPEAT_START,
     "Invalid argument"},
    {"ZeroCount",
     RepeatBefore::Read,
     {{IDC_EDIT_REPEAT_COUNT, "0"}},
     IDC_BTN_REPEAT_START,
     "Invalid argument"},
    {"MoreThanTheMostCalls",
     RepeatBefore::Read,
     {{IDC_EDIT_REPEAT_COUNT, "100001"}},
     IDC_BTN_REPEAT_START,
     "Invalid argument"},
    {"SweepFromAfterTo",
     RepeatBefore::Read,
     {{IDC_EDIT_SWEEP_FROM, "500"}, {IDC_EDIT_SWEEP_TO, "100"}},
     IDC_BTN_SWEEP_START,
     "Invalid argument"},
    {"SweepZeroStep",
     RepeatBefore::Read,
     {{IDC_EDIT_SWEEP_STEP, "0"}},
     IDC_BTN_SWEEP_START,
     "Invalid argument"},
    {"SweepNegativeTimeout",
     RepeatBefore::Read,
     {{IDC_EDIT_SWEEP_FROM, "-100"}},
     IDC_BTN_SWEEP_START,
     "Invalid argument"},
    {"SweepMoreThanTheMostCalls",
     RepeatBefore::Read,
     {{IDC_EDIT_SWEEP_FROM, "1"},
      {IDC_EDIT_SWEEP_TO, "1000"},
      {IDC_EDIT_SWEEP_STEP, "1"},
      {IDC_EDIT_SWEEP_CALLS, "101"}},
     IDC_BTN_SWEEP_START,
     "Invalid argument"},
};

template <class MasterDlg, Transport kTransport>
class RepeatTest : public MasterWindowTest<MasterDlg> {
protected:
    static constexpr int kSlaveId = 17;
    static constexpr int kWaitMs = 30000;  // only a hung repeat takes this long

    void SetUp() override {
        MasterWindowTest<MasterDlg>::SetUp();
        std::string error;
        slave_ = ScriptedSlave::Open(kTransport, kSlaveId, &error);
        ASSERT_TRUE(slave_) << error;
        ASSERT_TRUE(host_.Create());
        host_.repeater.Watch();
    }

    void TearDown() override {
        host_.repeater.Unwatch();
        this->dialog_.Calls().RemoveObserver(keeper_);
        MasterWindowTest<MasterDlg>::TearDown();
    }

    void Connect() {
        if constexpr (kTransport == Transport::Tcp) {
            this->ConnectTcp(slave_->Port());
        } else {
            this->ConnectRtu(slave_->DevicePath(), kSlaveId);
        }
    }

    void ReadRegisters(const QString& address, const QString& length) {
        this->driver_.Type(IDC_EDIT_RR_ADDR, address);
        this->driver_.Type(IDC_EDIT_RR_NB, length);
        this->driver_.Click(IDC_BTN_READ_REGISTERS);
    }

    // Connected, one read of two registers clicked, and every call from now on kept.
    void ReadOnce() {
        ASSERT_NO_FATAL_FAILURE(Connect());
        ReadRegisters("0", "2");
        ASSERT_EQ(this->ReturnCode(), "ret = 2 : No error\n");
        this->dialog_.Calls().AddObserver(keeper_);
    }

    // Repeats the last call every 5 ms with the master window's read of one register at 7
    // clicked between two repetitions, and stops after three more: what the window shows and
    // holds then is the last repetition's.
    void RepeatAroundAClick() {
        ASSERT_EQ(Start(u"5", u""), RepeatRefusal::None);
        ASSERT_TRUE(AwaitRecords(3));
        ReadRegisters("7", "1");
        ASSERT_EQ(this->ReturnCode(), "ret = 1 : No error\n");
        ASSERT_EQ(MasterDlgInspector::Addr(this->dialog_), 7);
        ASSERT_EQ(MasterDlgInspector::Nb(this->dialog_), 1);
        clicked_ = keeper_.records.size();
        ASSERT_TRUE(AwaitRecords(clicked_ + 3));
        Repeater().Stop();
        EXPECT_FALSE(Repeater().Running());
    }

    // The master window's Return Code, status line and return value as a click with this
    // outcome leaves them.
    void ExpectStatus(const std::u16string& status, int ret) {
        EXPECT_EQ(this->ReturnCode(), QString::fromStdU16String(status));
        EXPECT_EQ(MasterDlgInspector::Status(this->dialog_), status);
        EXPECT_EQ(MasterDlgInspector::Ret(this->dialog_), ret);
    }

    // A read of two registers at 0 as its click leaves the window: values as the slave's answer
    // to the request numbered `request` gave them.
    void ExpectReadOfTwo(int request) {
        ExpectStatus(u"ret = 2 : No error\n", 2);
        EXPECT_EQ(MasterDlgInspector::Addr(this->dialog_), 0);
        EXPECT_EQ(MasterDlgInspector::Nb(this->dialog_), 2);
        EXPECT_EQ(this->driver_.Text(IDC_EDIT_RR_DATA), DataOfRequest(request));
        for (int i = 0; i < 2; ++i) {
            EXPECT_EQ(MasterDlgInspector::ReadReg(this->dialog_, i),
                      ScriptedSlave::RegisterValue(request, i));
        }
    }

    CallRepeater& Repeater() { return host_.repeater; }

    // The traffic window's own repeat, driven through its controls.
    void OpenTraffic() {
        this->dialog_.SendMessage(WM_SYSCOMMAND, IDM_TRAFFIC);
        ASSERT_TRUE(MasterShellInspector::Traffic(this->dialog_).IsOpen());
    }

    void StartInTraffic(const QString& interval, const QString& count) {
        traffic_.Type(IDC_EDIT_REPEAT_INTERVAL, interval);
        traffic_.Type(IDC_EDIT_REPEAT_COUNT, count);
        traffic_.Click(IDC_BTN_REPEAT_START);
    }

    QString RepeatStatus() const { return traffic_.Text(IDC_EDIT_REPEAT_STATUS); }

    bool AwaitRepeatStatus(const QString& status) {
        return QTest::qWaitFor([&] { return RepeatStatus() == status; }, kWaitMs);
    }

    // The statistics as the window shows them, once it has shown every call.
    QString ShownStatistics() {
        EXPECT_TRUE(QTest::qWaitFor(
            [this] { return MasterShellInspector::Traffic(this->dialog_).ShowsEveryCall(); },
            kWaitMs));
        return traffic_.Text(IDC_EDIT_REPEAT_STATISTICS);
    }

    RepeatRefusal Start(const char16_t* interval, const char16_t* count) {
        return Repeater().Start(*ReadRepeatPlan(interval, count));
    }

    bool AwaitEnded() {
        return QTest::qWaitFor([this] { return !Repeater().Running(); }, kWaitMs);
    }

    bool AwaitRecords(std::size_t count) {
        return QTest::qWaitFor([&] { return keeper_.records.size() >= count; }, kWaitMs);
    }

    // Lets the event loop run for as many passes as a timer of 0 would need to come a few times.
    void LetTheLoopRun() {
        int passes = 0;
        EXPECT_TRUE(QTest::qWaitFor([&] { return ++passes > 5; }, kWaitMs));
    }

    std::size_t RecordsOf(LibraryFunction function) const {
        return static_cast<std::size_t>(
            std::count_if(keeper_.records.begin(), keeper_.records.end(),
                          [&](const CallRecord& r) { return r.function == function; }));
    }

    static QString Hex4(std::uint16_t value) {
        return QString("%1 ").arg(value, 4, 16, QChar('0'));
    }

    // The read's data field as the click of the request numbered `request` left it.
    static QString DataOfRequest(int request) {
        return Hex4(ScriptedSlave::RegisterValue(request, 0)) +
               Hex4(ScriptedSlave::RegisterValue(request, 1));
    }

    // A repeat of 50 reads against a slave whose values name the request they answer: 50 records
    // of the same read, 50 calls with durations and 49 changes, and the master window showing
    // the last of them as its click would.
    void FiftyReadsOfAChangingCounter(const char16_t* interval) {
        ASSERT_NO_FATAL_FAILURE(ReadOnce());
        ASSERT_EQ(Start(interval, u"50"), RepeatRefusal::None);
        ASSERT_TRUE(AwaitEnded());
        EXPECT_TRUE(host_.lastEndCompleted);
        ASSERT_EQ(keeper_.records.size(), 50u);
        for (const CallRecord& record : keeper_.records) {
            EXPECT_EQ(record.function, LibraryFunction::ReadRegisters);
            EXPECT_EQ(record.arguments.address, 0);
            EXPECT_EQ(record.arguments.count, 2);
            EXPECT_EQ(record.status, u"ret = 2 : No error\n");
        }
        const CallStatistics& statistics = Repeater().Statistics();
        EXPECT_EQ(statistics.Calls(), 50u);
        EXPECT_EQ(statistics.Successes(), 50u);
        EXPECT_TRUE(statistics.Failures().empty());
        EXPECT_EQ(statistics.ValueChanges(), 49u);
        EXPECT_EQ(statistics.Intervals().Count(), 49u);
        const DurationHistogram& durations = statistics.Durations();
        EXPECT_GT(durations.Maximum().count(), 0);
        EXPECT_LE(durations.Minimum(), durations.Percentile(50));
        EXPECT_LE(durations.Percentile(50), durations.Percentile(95));
        EXPECT_LE(durations.Percentile(95), durations.Maximum());
        ExpectReadOfTwo(51);  // the click and 50
    }

    // Every third call fails, by turns with one exception and another: each kind counted.
    void EveryThirdCallFails() {
        ASSERT_NO_FATAL_FAILURE(ReadOnce());
        for (int call = 1; call <= 30; ++call) {
            const int exception = call % 6 == 0 ? MODBUS_EXCEPTION_SLAVE_OR_SERVER_FAILURE
                                                : MODBUS_EXCEPTION_ILLEGAL_DATA_ADDRESS;
            slave_->ScriptNext(call % 3 == 0 ? Fault::Exception : Fault::None, exception);
        }
        ASSERT_EQ(Start(u"0", u"30"), RepeatRefusal::None);
        ASSERT_TRUE(AwaitEnded());
        const CallStatistics& statistics = Repeater().Statistics();
        EXPECT_EQ(statistics.Calls(), 30u);
        EXPECT_EQ(statistics.Successes(), 20u);
        ASSERT_EQ(statistics.Failures().size(), 2u);
        EXPECT_EQ(statistics.Failures()[0].status, u"ret = -1 : Illegal data address");
        EXPECT_EQ(statistics.Failures()[0].count, 5u);
        EXPECT_EQ(statistics.Failures()[1].status, u"ret = -1 : Slave device or server failure");
        EXPECT_EQ(statistics.Failures()[1].count, 5u);
        EXPECT_EQ(statistics.ValueChanges(), 19u);
        // The last call failed: its click would have emptied the data field.
        ExpectStatus(u"ret = -1 : Slave device or server failure\n", -1);
        EXPECT_EQ(MasterDlgInspector::Errno(this->dialog_), EMBXSFAIL);
        EXPECT_EQ(this->driver_.Text(IDC_EDIT_RR_DATA), "");
    }

    // An endless repeat stopped as its tenth record is handed out makes no eleventh call.
    void StopAfterTenLeavesTen() {
        ASSERT_NO_FATAL_FAILURE(ReadOnce());
        StopAt stopper{Repeater(), 10};
        this->dialog_.Calls().AddObserver(stopper);
        ASSERT_EQ(Start(u"0", u""), RepeatRefusal::None);
        ASSERT_TRUE(AwaitEnded());
        LetTheLoopRun();
        this->dialog_.Calls().RemoveObserver(stopper);
        EXPECT_FALSE(host_.lastEndCompleted);
        EXPECT_EQ(keeper_.records.size(), 10u);
        EXPECT_EQ(Repeater().Statistics().Calls(), 10u);
        EXPECT_EQ(slave_->Received(), 11);  // the click and ten
    }

    // The master window's click goes between two repetitions and changes none after it; the
    // repetitions after it leave the window as their own click would.
    void AMasterClickInterleaves() {
        ASSERT_NO_FATAL_FAILURE(ReadOnce());
        ASSERT_NO_FATAL_FAILURE(RepeatAroundAClick());
        const std::size_t clicked = clicked_;
        ExpectReadOfTwo(slave_->Received());
        std::size_t clicks = 0;
        // Every repetition says which repeat made it, at what interval, until stopped; the click
        // is none.
        for (const CallRecord& record : keeper_.records) {
            if (record.arguments.address == 7) {
                ++clicks;
                EXPECT_EQ(record.repetition, Repetition{});
            } else {
                EXPECT_EQ(record.arguments.count, 2);
                EXPECT_EQ(record.repetition, (Repetition{.series = 1, .intervalMs = 5}));
            }
        }
        EXPECT_EQ(clicks, 1u);
        EXPECT_EQ(keeper_.records[clicked - 1].arguments.address, 7);
        EXPECT_EQ(Repeater().Statistics().Calls(), keeper_.records.size() - 1);
        // The click is the last call now: the next Start repeats it.
        EXPECT_EQ(Repeater().LastFunction(), LibraryFunction::ReadRegisters);
    }

    // A repeated write sends the values its click sent, from the window's own send buffer: not
    // the send field's text since, nor what a single write clicked between two repetitions put
    // in the buffer's first element.
    void AWriteRepeatsFromTheWindowsSendBuffer() {
        ASSERT_NO_FATAL_FAILURE(Connect());
        this->driver_.Type(IDC_EDIT_WRS_ADDR, "3");
        this->driver_.Type(IDC_EDIT_WRS_NB, "2");
        this->driver_.Type(IDC_EDIT_WRS_DATA, "12 34 56");
        this->driver_.Click(IDC_BTN_WRITE_REGISTERS);
        ASSERT_EQ(this->ReturnCode(), "ret = -1 : Illegal function\n");  // the slave reads only
        this->dialog_.Calls().AddObserver(keeper_);
        this->driver_.Type(IDC_EDIT_WRS_DATA, "ff ff");
        this->driver_.Type(IDC_EDIT_WR_ADDR, "9");
        this->driver_.Type(IDC_EDIT_WR_DATA, "77");
        ASSERT_EQ(Start(u"5", u""), RepeatRefusal::None);
        ASSERT_TRUE(AwaitRecords(3));
        this->driver_.Click(IDC_BTN_WRITE_REGISTER);
        ASSERT_EQ(MasterDlgInspector::Addr(this->dialog_), 9);
        ASSERT_EQ(MasterDlgInspector::WriteReg(this->dialog_, 0), 0x77);
        const std::size_t clicked = keeper_.records.size();
        ASSERT_TRUE(AwaitRecords(clicked + 3));
        Repeater().Stop();
        for (const CallRecord& record : keeper_.records) {
            if (record.function != LibraryFunction::WriteRegisters) continue;
            EXPECT_EQ(record.writtenRegisters, (std::vector<std::uint16_t>{0x12, 0x34}));
        }
        const std::vector<std::uint8_t> sent = slave_->LastExchange().request;
        const std::uint8_t pdu[] = {
            MODBUS_FC_WRITE_MULTIPLE_REGISTERS, 0, 3, 0, 2, 4, 0, 0x12, 0, 0x34};
        EXPECT_NE(std::search(sent.begin(), sent.end(), std::begin(pdu), std::end(pdu)),
                  sent.end());
        ExpectStatus(u"ret = -1 : Illegal function\n", -1);
        EXPECT_EQ(MasterDlgInspector::Errno(this->dialog_), EMBXILFUN);
        EXPECT_EQ(MasterDlgInspector::Addr(this->dialog_), 3);
        EXPECT_EQ(MasterDlgInspector::Nb(this->dialog_), 2);
        const std::uint16_t buffer[] = {0x12, 0x34, 0x56};  // the click's third token stays
        for (int i = 0; i < 3; ++i) {
            EXPECT_EQ(MasterDlgInspector::WriteReg(this->dialog_, i), buffer[i]) << i;
        }
    }

    // A call the master window has no button for, here the further calls' window's
    // modbus_write_and_read_registers, is repeated on the call path alone with the values its
    // click wrote: the master window stays as its last click left it.
    void ACallOfTheWindowBesideLeavesTheMasterWindowAlone() {
        ASSERT_NO_FATAL_FAILURE(ReadOnce());
        this->dialog_.SendMessage(WM_SYSCOMMAND, IDM_MORE_CALLS);
        DialogDriver moreCalls{MasterShellInspector::MoreCalls(this->dialog_)};
        moreCalls.Type(IDC_EDIT_WRR_WRITE_ADDR, "4");
        moreCalls.Type(IDC_EDIT_WRR_WRITE_NB, "2");
        moreCalls.Type(IDC_EDIT_WRR_WRITE_DATA, "ab cd");
        moreCalls.Type(IDC_EDIT_WRR_READ_ADDR, "0");
        moreCalls.Type(IDC_EDIT_WRR_READ_NB, "1");
        moreCalls.Click(IDC_BTN_WRITE_AND_READ_REGISTERS);
        ASSERT_EQ(moreCalls.Text(IDC_EDIT_MORE_RETURN), "ret = -1 : Illegal function\n");
        keeper_.records.clear();
        ASSERT_EQ(Start(u"0", u"3"), RepeatRefusal::None);
        ASSERT_TRUE(AwaitEnded());
        ASSERT_EQ(RecordsOf(LibraryFunction::WriteAndReadRegisters), 3u);
        EXPECT_EQ(keeper_.records.size(), 3u);
        EXPECT_EQ(keeper_.records.back().writtenRegisters,
                  (std::vector<std::uint16_t>{0xab, 0xcd}));
        ExpectReadOfTwo(1);
    }

    // A slave that answers every request after 350 ms: a sweep from 100 to 500 ms in steps of 100
    // finds 400, and the timeout is set back to what it was. 350 ms rather than 300 leaves 50 ms
    // on either side, so that neither the 300 ms step's failures nor the 400 ms step's successes
    // depend on how quickly a loaded machine schedules the slave and the master; the interval
    // lets each late reply arrive, to be flushed, before the next request.
    void SweepFindsTheTimeoutTheSlaveNeeds() {
        ASSERT_NO_FATAL_FAILURE(Connect());
        ReadRegisters("0", "1");
        ASSERT_EQ(this->ReturnCode(), "ret = 1 : No error\n");
        constexpr int kCallsEach = 2;
        for (int call = 0; call < 5 * kCallsEach; ++call) slave_->ScriptNextLateBy(350);
        this->dialog_.Calls().AddObserver(keeper_);
        const std::optional<SweepPlan> plan = ReadSweepPlan(u"600", u"100", u"500", u"100", u"2");
        ASSERT_TRUE(plan);
        ASSERT_EQ(Repeater().StartSweep(*plan), RepeatRefusal::None);
        ASSERT_TRUE(AwaitEnded());
        ASSERT_TRUE(Repeater().Sweep());
        const TimeoutSweep& sweep = *Repeater().Sweep();
        ASSERT_EQ(sweep.Rows().size(), 5u);
        for (const SweepRow& row : sweep.Rows()) {
            EXPECT_EQ(row.calls, 2u);
            EXPECT_EQ(row.failures, row.timeoutMs < 400 ? 2u : 0u) << row.timeoutMs;
            if (row.failures != 0) {
                EXPECT_EQ(row.failureKinds[0].status, u"ret = -1 : Connection timed out");
            }
        }
        EXPECT_EQ(sweep.SmallestTimeoutWithoutFailure(), 400u);
        // Five timeouts set, each a record, and the one found before set back.
        EXPECT_EQ(RecordsOf(LibraryFunction::SetResponseTimeout), 6u);
        EXPECT_EQ(RecordsOf(LibraryFunction::ReadRegisters), 10u);
        // Its calls are repetitions of one series, which the timeouts set between them part.
        const Repetition repetition{.series = 1, .intervalMs = 600};
        for (const CallRecord& record : keeper_.records) {
            const bool read = record.function == LibraryFunction::ReadRegisters;
            EXPECT_EQ(record.repetition, read ? repetition : Repetition{});
        }
        ASSERT_EQ(host_.timeoutSets.size(), 6u);
        EXPECT_EQ(host_.timeoutSets.back(), u"ret = 0 : No error\n");
        const CallRecord& setBack = keeper_.records.back();
        EXPECT_EQ(setBack.function, LibraryFunction::SetResponseTimeout);
        EXPECT_EQ(setBack.arguments.seconds, 0u);
        EXPECT_EQ(setBack.arguments.microseconds, 500000u);
        std::uint32_t seconds = 0;
        std::uint32_t microseconds = 0;
        modbus_get_response_timeout(this->Context(), &seconds, &microseconds);
        EXPECT_EQ(seconds, 0u);
        EXPECT_EQ(microseconds, 500000u);
        ASSERT_TRUE(Repeater().TimeoutSetBack());
        EXPECT_EQ(Repeater().TimeoutSetBack()->microseconds, 500000u);
    }

    // Without a context, without a call watched, or after a call that makes no sense repeated,
    // nothing starts and no call is made.
    void RefusesWhatCannotBeRepeated() {
        this->dialog_.Calls().AddObserver(keeper_);
        EXPECT_EQ(Start(u"0", u"5"), RepeatRefusal::NoContext);
        keeper_.records.clear();
        Repeater().Unwatch();  // the calls made from now on are not watched
        ASSERT_NO_FATAL_FAILURE(Connect());
        Repeater().Watch();
        keeper_.records.clear();
        EXPECT_EQ(Start(u"0", u"5"), RepeatRefusal::NoLastCall);
        this->driver_.Click(IDC_BTN_CONNECT);
        keeper_.records.clear();
        EXPECT_EQ(Start(u"0", u"5"), RepeatRefusal::NotRepeatable);
        EXPECT_EQ(Repeater().LastFunction(), LibraryFunction::Connect);
        EXPECT_FALSE(Repeater().Running());
        LetTheLoopRun();
        EXPECT_TRUE(keeper_.records.empty());
        EXPECT_EQ(host_.ends, 0);
    }

    // Start in the traffic window: its status line says the repeat runs and then that it is
    // done, the master window shows the last call as its click would, and the statistics show.
    void StartInTheWindowRepeatsAndShowsStatistics() {
        ASSERT_NO_FATAL_FAILURE(OpenTraffic());
        ASSERT_NO_FATAL_FAILURE(ReadOnce());
        EXPECT_EQ(traffic_.Text(IDC_EDIT_REPEAT_INTERVAL), "100");  // as the window opens
        StartInTraffic("0", "5");
        ASSERT_TRUE(AwaitRepeatStatus("Done"));
        EXPECT_EQ(keeper_.records.size(), 5u);
        EXPECT_EQ(this->driver_.Text(IDC_EDIT_RR_DATA), DataOfRequest(6));
        const QString statistics = ShownStatistics();
        EXPECT_TRUE(statistics.startsWith("Calls: 5, successes: 5, failures: 0\r\nDuration: min "))
            << statistics.toStdString();
        EXPECT_TRUE(statistics.endsWith("\r\nReads whose values changed: 4"))
            << statistics.toStdString();
    }

    // Escape in the traffic window stops a repeat under way, and no call follows; the next
    // Escape closes the window. Closing the window stops a repeat too.
    void EscapeStopsAndClosingStops() {
        ASSERT_NO_FATAL_FAILURE(OpenTraffic());
        ASSERT_NO_FATAL_FAILURE(ReadOnce());
        QWidget* window = WindowOf(MasterShellInspector::Traffic(this->dialog_));
        StartInTraffic("0", "");
        EXPECT_EQ(RepeatStatus(), "Repeating");
        ASSERT_TRUE(AwaitRecords(3));
        QTest::keyClick(window, Qt::Key_Escape);
        EXPECT_EQ(RepeatStatus(), "Stopped");
        const std::size_t made = keeper_.records.size();
        LetTheLoopRun();
        EXPECT_EQ(keeper_.records.size(), made);
        EXPECT_TRUE(MasterShellInspector::Traffic(this->dialog_).IsOpen());
        StartInTraffic("0", "");
        ASSERT_TRUE(AwaitRecords(made + 3));
        MasterShellInspector::Traffic(this->dialog_).Close();
        const std::size_t closed = keeper_.records.size();
        LetTheLoopRun();
        EXPECT_EQ(keeper_.records.size(), closed);
        ASSERT_NO_FATAL_FAILURE(OpenTraffic());
        traffic_.Click(IDC_BTN_REPEAT_START);  // the window forgot the calls it did not watch
        EXPECT_EQ(RepeatStatus(), "No call to repeat: make one while this window is open");
        QTest::keyClick(window, Qt::Key_Escape);
        EXPECT_FALSE(MasterShellInspector::Traffic(this->dialog_).IsOpen());
    }

    // A sweep from the window's fields: its timeouts' setter shows each set, its end says what
    // the timeout was set back to, and its table names the timeout found.
    void SweepInTheWindow() {
        ASSERT_NO_FATAL_FAILURE(OpenTraffic());
        ASSERT_NO_FATAL_FAILURE(Connect());
        ReadRegisters("0", "1");
        for (int call = 0; call < 3; ++call) slave_->ScriptNextLateBy(350);
        traffic_.Type(IDC_EDIT_REPEAT_INTERVAL, "600");
        traffic_.Type(IDC_EDIT_SWEEP_FROM, "300");
        traffic_.Type(IDC_EDIT_SWEEP_TO, "500");
        traffic_.Type(IDC_EDIT_SWEEP_STEP, "100");
        traffic_.Type(IDC_EDIT_SWEEP_CALLS, "1");
        traffic_.Click(IDC_BTN_SWEEP_START);
        ASSERT_TRUE(AwaitRepeatStatus("Done. Response timeout set back to 0 s 500000 \u00b5s"))
            << RepeatStatus().toStdString();
        EXPECT_EQ(traffic_.Text(IDC_EDIT_TIMEOUT_RETURN), "ret = 0 : No error\n");
        EXPECT_EQ(traffic_.Text(IDC_EDIT_RESPONSE_SEC), "0");
        EXPECT_EQ(traffic_.Text(IDC_EDIT_RESPONSE_USEC), "500000");
        const QString statistics = ShownStatistics();
        EXPECT_TRUE(statistics.contains("\r\nTimeout 300 ms: Calls: 1, failures: 1, median "))
            << statistics.toStdString();
        EXPECT_TRUE(statistics.endsWith("\r\nSmallest timeout without a failure: 400 ms"))
            << statistics.toStdString();
    }

    void RefusedInTheWindow(const RepeatRefusalRow& row) {
        ASSERT_NO_FATAL_FAILURE(OpenTraffic());
        if (row.before != RepeatBefore::Nothing) {
            ASSERT_NO_FATAL_FAILURE(Connect());
        }
        if (row.before == RepeatBefore::Read) ReadRegisters("0", "2");
        this->dialog_.Calls().AddObserver(keeper_);
        for (const auto& [id, text] : row.fields) traffic_.Type(id, text);
        traffic_.Click(row.button);
        EXPECT_EQ(RepeatStatus(), row.status);
        LetTheLoopRun();
        EXPECT_TRUE(keeper_.records.empty()) << "no call";
    }

    // Stops the repeat when a given number of records have been handed out.
    class StopAt : public CallObserver {
    public:
        StopAt(CallRepeater& repeater, std::size_t count) : repeater_(repeater), count_(count) {}
        void OnCallStarting(LibraryFunction, modbus_t*) override {}
        void OnCallRecorded(const CallRecord&) override {
            if (++seen_ == count_) repeater_.Stop();
        }

    private:
        CallRepeater& repeater_;
        std::size_t count_;
        std::size_t seen_ = 0;
    };

    std::unique_ptr<ScriptedSlave> slave_;
    RecordKeeper keeper_;
    std::size_t clicked_ = 0;  // the records up to the click between the repetitions
    DialogDriver traffic_{MasterShellInspector::Traffic(this->dialog_)};
    RepeatTestHost host_{this->dialog_, this->dialog_.Calls()};
};
