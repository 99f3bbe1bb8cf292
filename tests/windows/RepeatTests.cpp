// A repeat and a timeout sweep from the traffic window of the Windows builds under Wine, against
// the simulated slave: over TCP for Nettap, over RTU through the COM port linked to its line for
// Linetap. Each repetition shows in the master window as its click would, and the statistics and
// the sweep's table in the build's language.

#include <gtest/gtest.h>

#include <memory>

#include "DialogItemInput.h"
#include "ProgramUnderTest.h"
#include "TestEnvironment.h"
#include "res/resource.h"

namespace {

constexpr int kRtuSlaveId = 1;  // as wine-tests.sh starts it

class RepeatTest : public testing::Test {
protected:
    void SetUp() override {
        program_ = std::make_unique<ProgramUnderTest>(Environment().exe, Wide(Expected().caption));
        ASSERT_NE(program_->Window(), nullptr) << "no master window";
        program_->PostSystemCommand(Expected().trafficCommand);
        traffic_ = program_->WaitForWindow(Wide(Expected().trafficCaption));
        ASSERT_NE(traffic_, nullptr);
    }

    static std::wstring Word(UINT id) { return Wide(Expected().strings.at(id)); }

    // Connected to the simulated slave, with one read of two registers clicked.
    void ConnectAndRead() {
        if (Environment().build.starts_with("nettap")) {
            program_->Type(IDC_NETADDR, L"127.0.0.1");
            program_->Type(IDC_EDIT_PORT, Environment().tcpPort);
        } else {
            program_->Type(IDC_NETADDR, Environment().comPort);
        }
        program_->Click(IDC_BTN_NEW);
        if (!Environment().build.starts_with("nettap")) {
            program_->Type(IDC_EDIT_SLAVE, std::to_wstring(kRtuSlaveId));
            program_->Click(IDC_BTN_SET_SLAVE);
        }
        program_->Click(IDC_BTN_CONNECT);
        ASSERT_EQ(program_->Text(IDC_EDIT_RETURN), L"ret = 0 : No error\n");
        program_->Type(IDC_EDIT_RR_ADDR, L"0");
        program_->Type(IDC_EDIT_RR_NB, L"2");
        program_->Click(IDC_BTN_READ_REGISTERS);
        ASSERT_EQ(program_->Text(IDC_EDIT_RETURN), L"ret = 2 : No error\n");
    }

    void TypeInTraffic(int id, const std::wstring& text) const {
        TypeIntoDialogItem(traffic_, id, text);
    }

    void ClickInTraffic(int id) const { ClickDialogItem(traffic_, id); }

    std::unique_ptr<ProgramUnderTest> program_;
    HWND traffic_ = nullptr;
};

// The master window's Return Code and data field, emptied before the repeat, show its last
// read as the click did.
TEST_F(RepeatTest, FiveReadsAsFastAsTheyGo) {
    ASSERT_NO_FATAL_FAILURE(ConnectAndRead());
    const std::wstring clickedData = program_->Text(IDC_EDIT_RR_DATA);
    ASSERT_EQ(clickedData, L"0000 0001 ");  // the simulated slave's registers hold their address
    program_->Type(IDC_EDIT_RETURN, L"");
    program_->Type(IDC_EDIT_RR_DATA, L"");
    TypeInTraffic(IDC_EDIT_REPEAT_INTERVAL, L"0");
    TypeInTraffic(IDC_EDIT_REPEAT_COUNT, L"5");
    ClickInTraffic(IDC_BTN_REPEAT_START);
    EXPECT_EQ(WaitForDialogItemTextHolding(traffic_, IDC_EDIT_REPEAT_STATUS, Word(IDS_REPEAT_DONE)),
              Word(IDS_REPEAT_DONE));
    EXPECT_EQ(program_->Text(IDC_EDIT_RETURN), L"ret = 2 : No error\n");
    EXPECT_EQ(program_->Text(IDC_EDIT_RR_DATA), clickedData);
    const std::wstring counts = Word(IDS_REPEAT_CALLS) + L": 5, " + Word(IDS_REPEAT_SUCCESSES) +
                                L": 5, " + Word(IDS_REPEAT_FAILURES) + L": 0\r\n";
    const std::wstring statistics =
        WaitForDialogItemTextHolding(traffic_, IDC_EDIT_REPEAT_STATISTICS, counts);
    EXPECT_EQ(statistics.find(counts), 0u) << statistics;
    EXPECT_NE(statistics.find(L"\r\n" + Word(IDS_REPEAT_INTERVAL) + L": "), std::wstring::npos);
}

TEST_F(RepeatTest, ASweepSetsEachTimeoutAndSetsItBack) {
    ASSERT_NO_FATAL_FAILURE(ConnectAndRead());
    TypeInTraffic(IDC_EDIT_REPEAT_INTERVAL, L"0");
    TypeInTraffic(IDC_EDIT_SWEEP_FROM, L"100");
    TypeInTraffic(IDC_EDIT_SWEEP_TO, L"200");
    TypeInTraffic(IDC_EDIT_SWEEP_STEP, L"100");
    TypeInTraffic(IDC_EDIT_SWEEP_CALLS, L"2");
    ClickInTraffic(IDC_BTN_SWEEP_START);
    const std::wstring done =
        Word(IDS_REPEAT_DONE) + L". " + Word(IDS_REPEAT_SET_BACK) + L" 0 s 500000 \u00b5s";
    EXPECT_EQ(WaitForDialogItemTextHolding(traffic_, IDC_EDIT_REPEAT_STATUS, done), done);
    EXPECT_EQ(DialogItemText(traffic_, IDC_EDIT_TIMEOUT_RETURN), L"ret = 0 : No error\n");
    EXPECT_EQ(DialogItemText(traffic_, IDC_EDIT_RESPONSE_USEC), L"500000");
    const std::wstring smallest = L"\r\n" + Word(IDS_REPEAT_SMALLEST) + L" 100 ms";
    const std::wstring table =
        WaitForDialogItemTextHolding(traffic_, IDC_EDIT_REPEAT_STATISTICS, smallest);
    EXPECT_TRUE(table.ends_with(smallest)) << table;
    EXPECT_NE(table.find(L"\r\n" + Word(IDS_REPEAT_TIMEOUT) + L" 200 ms: "), std::wstring::npos);
}

}  // namespace
