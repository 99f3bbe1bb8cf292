// The Linux builds' fault table over the Windows builds: a scripted slave misbehaves once per
// row, over TCP for Nettap and over RTU through a COM port linked to its pseudo-terminal for
// Linetap. Each row's status line is the Linux builds' one (every row's is, so no difference
// needs naming); a success line comes only with the values of the request just made, a failure
// empties the data field, and the next click is answered rightly.

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>

#include "FaultSlaveControl.h"
#include "ListViewText.h"
#include "ProgramUnderTest.h"
#include "TestEnvironment.h"
#include "res/resource.h"

namespace {

constexpr int kSlaveId = 9;  // the scripted slave's address over RTU
constexpr int kAddress = 0x20;
constexpr int kCount = 2;
constexpr wchar_t kRightValues[] = L"ret = 2 : No error\n";

bool IsFailure(const std::wstring& status) {
    return status.starts_with(L"ret = -1 : ") && !status.ends_with(L"No error\n");
}

class FaultTableTest : public testing::Test {
protected:
    void SetUp() override {
        if (Environment().faultControl == 0)
            GTEST_SKIP() << "no fault slave (MASTERS_FAULT_CONTROL)";
        control_ = std::make_unique<FaultSlaveControl>(Environment().faultControl);
        ASSERT_TRUE(control_->Connected()) << "the fault slave's control port";
    }

    void Start(ProgramUnderTest::StandardHandles handles) {
        program_ = std::make_unique<ProgramUnderTest>(Environment().exe, Wide(Expected().caption),
                                                      handles);
        ASSERT_NE(program_->Window(), nullptr) << "no master window";
    }

    bool Nettap() const { return Environment().build.starts_with("nettap"); }

    // A new context on the scripted slave, connected.
    void Connect() {
        if (Nettap()) {
            program_->Type(IDC_NETADDR, L"127.0.0.1");
            program_->Type(IDC_EDIT_PORT, Environment().faultTcpPort);
        } else {
            program_->Type(IDC_NETADDR, Environment().faultComPort);
        }
        program_->Click(IDC_BTN_NEW);
        ASSERT_EQ(program_->Text(IDC_EDIT_RETURN), L"errno = 0 : No error\n");
        if (!Nettap()) {
            program_->Type(IDC_EDIT_SLAVE, std::to_wstring(kSlaveId));
            program_->Click(IDC_BTN_SET_SLAVE);
        }
        program_->Click(IDC_BTN_CONNECT);
        ASSERT_EQ(program_->Text(IDC_EDIT_RETURN), L"ret = 0 : No error\n");
        program_->Type(IDC_EDIT_RR_ADDR, std::to_wstring(kAddress));
        program_->Type(IDC_EDIT_RR_NB, std::to_wstring(kCount));
    }

    std::wstring Read() {
        program_->Click(IDC_BTN_READ_REGISTERS);
        return program_->Text(IDC_EDIT_RETURN);
    }

    // Clicks the read, waits until the slave has answered the request it made, and checks that
    // the window tells the truth about it.
    std::wstring ReadTruthfully() {
        const std::wstring status = Read();
        const int request = control_->Received();
        const std::optional<std::wstring> values = control_->Answered(request, kAddress, kCount);
        EXPECT_TRUE(values.has_value()) << "the slave never answered request " << request;
        const std::wstring data = program_->Text(IDC_EDIT_RR_DATA);
        if (status == kRightValues) {
            EXPECT_EQ(data, values.value_or(L"")) << "a success line with another request's values";
        } else {
            EXPECT_TRUE(IsFailure(status));
            EXPECT_EQ(data, L"");
        }
        return status;
    }

    void RunRow(const FaultRow& row) {
        const std::wstring faulty = ReadTruthfully();
        if (!row.status.empty()) {
            EXPECT_EQ(faulty, row.status) << "as on Linux";
        }
        // The C run-time's own text for a number it cannot name.
        EXPECT_EQ(faulty.find(L"Unknown error\n"), std::wstring::npos);
        if (row.name == "ConnectionReset") {
            // The library keeps the dead socket: the next click fails, close and connect mend it.
            EXPECT_TRUE(IsFailure(Read()));
            program_->Click(IDC_BTN_CLOSE);
            program_->Click(IDC_BTN_CONNECT);
            ASSERT_EQ(program_->Text(IDC_EDIT_RETURN), L"ret = 0 : No error\n");
        }
        EXPECT_EQ(ReadTruthfully(), kRightValues);
    }

    std::unique_ptr<FaultSlaveControl> control_;
    std::unique_ptr<ProgramUnderTest> program_;
};

TEST_F(FaultTableTest, EachRowReadsAsOnLinux) {
    ASSERT_NO_FATAL_FAILURE(Start(ProgramUnderTest::StandardHandles::Inherited));
    const int rows = control_->Rows();
    ASSERT_GT(rows, 0);
    for (int index = 0; index < rows; ++index) {
        ASSERT_NO_FATAL_FAILURE(Connect());
        const std::optional<FaultRow> row = control_->Arm(index);
        ASSERT_TRUE(row.has_value());
        SCOPED_TRACE(row->name);
        RunRow(*row);
        program_->Click(IDC_BTN_CLOSE);
        program_->Click(IDC_BTN_FREE);
    }
}

// Started as the desktop starts a program, with no standard handles, and with the traffic window
// open: the library's trace and its error lines must reach the capture, not fail where the
// streams lead nowhere and leave their own error number for the status line. So the exception,
// invalid exception and time-out rows read as with the window closed, each with its frames.
TEST_F(FaultTableTest, WithoutStandardHandlesTheTrafficWindowChangesNoRowAndTakesItsFrames) {
    ASSERT_NO_FATAL_FAILURE(Start(ProgramUnderTest::StandardHandles::None));
    program_->PostSystemCommand(Expected().trafficCommand);
    const HWND traffic = program_->WaitForWindow(Wide(Expected().trafficCaption));
    ASSERT_NE(traffic, nullptr);
    const auto word = [](UINT id) { return Wide(Expected().strings.at(id)); };
    for (const char* name : {"IllegalDataAddress", "UnknownExceptionCode", "Silence"}) {
        SCOPED_TRACE(name);
        ASSERT_NO_FATAL_FAILURE(Connect());
        const std::optional<FaultRow> row = control_->Arm(name);
        ASSERT_TRUE(row.has_value());
        RunRow(*row);
        const std::wstring status = row->status.substr(0, row->status.size() - 1);
        const int at = WaitForRowWithCell(traffic, IDC_LIST_TRAFFIC, 4, status);
        ASSERT_GE(at, 0) << "no row of the fault";
        const std::wstring request = ListViewCell(traffic, IDC_LIST_TRAFFIC, at, 6);
        EXPECT_FALSE(request.empty());
        EXPECT_FALSE(request.starts_with(word(IDS_WORD_NOT_SENT))) << request;
        if (row->name != "Silence") {
            EXPECT_FALSE(ListViewCell(traffic, IDC_LIST_TRAFFIC, at, 7).empty());
        }
        program_->Click(IDC_BTN_CLOSE);
        program_->Click(IDC_BTN_FREE);
    }
}

}  // namespace
