// The traffic window of the Windows builds under Wine: opened from the window menu's command,
// one window owned by the master window, the same row and values as the Linux builds show for a
// read from the simulated slave over TCP, and the diagnoses of a late reply and a refused
// connect.

#include <gtest/gtest.h>

#include <chrono>
#include <cwchar>
#include <cwctype>
#include <memory>
#include <optional>
#include <thread>
#include <vector>

#include "FaultSlaveControl.h"
#include "ListViewText.h"
#include "PortWithoutListener.h"
#include "ProgramUnderTest.h"
#include "TestEnvironment.h"
#include "core/Diagnosis.h"
#include "core/TrafficRow.h"
#include "res/resource.h"

namespace {

constexpr auto kDiagnosisWait = std::chrono::seconds(30);  // only a hung machine takes this long

// The numbers of a diagnosis of the kind given, where its sentence in the build's language puts
// them; none when the text is no diagnosis of that kind.
std::optional<std::vector<long long>> DiagnosisNumbers(DiagnosisKind kind,
                                                       const std::wstring& text) {
    const std::wstring sentence =
        Wide(Expected().strings.at(IDS_DIAGNOSIS_FIRST + static_cast<unsigned>(kind) - 1));
    std::vector<long long> numbers(kDiagnosisNumbers);
    std::size_t at = 0;
    for (std::size_t i = 0; i < sentence.size(); ++i) {
        const wchar_t next = i + 1 < sentence.size() ? sentence[i + 1] : L'\0';
        if (sentence[i] == L'%' && next >= L'1' && next <= L'4') {
            std::size_t digits = 0;
            const long long number =
                at < text.size() ? std::wcstoll(text.c_str() + at, nullptr, 10) : 0;
            while (at + digits < text.size() &&
                   (std::iswdigit(text[at + digits]) || (digits == 0 && text[at] == L'-'))) {
                ++digits;
            }
            if (digits == 0) return std::nullopt;
            numbers[next - L'1'] = number;
            at += digits;
            ++i;
        } else if (at < text.size() && text[at] == sentence[i]) {
            ++at;
        } else {
            return std::nullopt;
        }
    }
    if (at != text.size()) return std::nullopt;
    return numbers;
}

// Waits until the traffic list's last row holds a diagnosis of the kind given: its numbers.
std::optional<std::vector<long long>> WaitForDiagnosis(HWND traffic, DiagnosisKind kind) {
    const auto numbers = [&]() -> std::optional<std::vector<long long>> {
        const int rows = ListViewRowCount(traffic, IDC_LIST_TRAFFIC);
        if (rows == 0) return std::nullopt;
        return DiagnosisNumbers(kind,
                                ListViewCell(traffic, IDC_LIST_TRAFFIC, rows - 1, kTrafficColumns));
    };
    std::optional<std::vector<long long>> found = numbers();
    for (const auto deadline = std::chrono::steady_clock::now() + kDiagnosisWait;
         !found && std::chrono::steady_clock::now() < deadline; found = numbers()) {
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    return found;
}

class TrafficWindowTest : public testing::Test {
protected:
    void SetUp() override {
        program_ = std::make_unique<ProgramUnderTest>(Environment().exe, Wide(Expected().caption));
        ASSERT_NE(program_->Window(), nullptr) << "no master window";
    }

    HWND OpenTraffic() {
        program_->PostSystemCommand(Expected().trafficCommand);
        return program_->WaitForWindow(Wide(Expected().trafficCaption));
    }

    std::unique_ptr<ProgramUnderTest> program_;
};

TEST_F(TrafficWindowTest, OpensOnceOwnedByTheMasterWindowWithTheTimeoutsBlank) {
    const HWND traffic = OpenTraffic();
    ASSERT_NE(traffic, nullptr);
    EXPECT_EQ(OwnerOf(traffic), program_->Window());
    EXPECT_EQ(DialogItemText(traffic, IDC_EDIT_RESPONSE_SEC), L"");
    EXPECT_EQ(OpenTraffic(), traffic);  // a second choice brings the same window forward
}

TEST_F(TrafficWindowTest, AReadOverTcpGivesTheRowAndValuesTheLinuxBuildsGive) {
    if (!Environment().build.starts_with("nettap")) GTEST_SKIP() << "Nettap's link";
    const HWND traffic = OpenTraffic();
    ASSERT_NE(traffic, nullptr);
    program_->Type(IDC_NETADDR, L"127.0.0.1");
    program_->Type(IDC_EDIT_PORT, Environment().tcpPort);
    program_->Click(IDC_BTN_NEW);
    EXPECT_EQ(DialogItemText(traffic, IDC_EDIT_RESPONSE_USEC), L"500000");
    program_->Click(IDC_BTN_CONNECT);
    program_->Type(IDC_EDIT_RR_ADDR, L"3");
    program_->Type(IDC_EDIT_RR_NB, L"2");
    program_->Click(IDC_BTN_READ_REGISTERS);
    ASSERT_EQ(program_->Text(IDC_EDIT_RETURN), L"ret = 2 : No error\n");
    // The window shows a click a moment after it, in the list view's own items.
    ASSERT_TRUE(WaitForLastRowCell(traffic, IDC_LIST_TRAFFIC, 1, L"modbus_read_registers"));
    const int read = ListViewRowCount(traffic, IDC_LIST_TRAFFIC) - 1;
    const auto cell = [&](int column) {
        return ListViewCell(traffic, IDC_LIST_TRAFFIC, read, column);
    };
    const auto word = [](UINT id) { return Wide(Expected().strings.at(id)); };
    EXPECT_EQ(cell(4), L"ret = 2 : No error");
    EXPECT_EQ(cell(5), word(IDS_WORD_UNIT) + L" 255 FC3 " + word(IDS_WORD_ADDRESS) + L" 3 " +
                           word(IDS_WORD_QUANTITY) + L" 2");
    EXPECT_EQ(cell(6), L"00 01 00 00 00 06 FF 03 00 03 00 02");
    EXPECT_EQ(cell(7), L"00 01 00 00 00 07 FF 03 04 00 03 00 04");
    ASSERT_TRUE(WaitForLastRowCell(traffic, IDC_LIST_VALUES, 0, L"40005"));
    EXPECT_EQ(ListViewCell(traffic, IDC_LIST_VALUES, 0, 0), L"40004");
    EXPECT_EQ(ListViewCell(traffic, IDC_LIST_VALUES, 0, 2), L"0x0003");
    EXPECT_NE(DialogItemText(traffic, IDC_STATIC_VALUES_HEADING).find(L"40004"),
              std::wstring::npos);
}

// libmodbus closes a COM port's handle and, on Windows, kept its value: the value could come back
// as another object's (the traffic window's capture makes handles at every click), and a data
// call after the close then wrote to that object, timed out or was refused. The library's mend
// forgets the handle, so the call fails as on a closed descriptor, and its request never left.
TEST_F(TrafficWindowTest, AfterModbusCloseADataCallFailsOnABadDescriptorWithTheWindowOpen) {
    if (!Environment().build.starts_with("linetap")) GTEST_SKIP() << "Linetap's COM port";
    const HWND traffic = OpenTraffic();
    ASSERT_NE(traffic, nullptr);
    program_->Type(IDC_NETADDR, Environment().comPort);
    program_->Click(IDC_BTN_NEW);
    program_->Type(IDC_EDIT_SLAVE, L"1");
    program_->Click(IDC_BTN_SET_SLAVE);
    program_->Click(IDC_BTN_CONNECT);
    ASSERT_EQ(program_->Text(IDC_EDIT_RETURN), L"ret = 0 : No error\n");
    program_->Click(IDC_BTN_CLOSE);
    program_->Type(IDC_EDIT_RR_ADDR, L"0");
    program_->Type(IDC_EDIT_RR_NB, L"1");
    for (int click = 0; click < 4; ++click) {
        SCOPED_TRACE(click);
        program_->Click(IDC_BTN_READ_REGISTERS);
        EXPECT_EQ(program_->Text(IDC_EDIT_RETURN), L"ret = -1 : Bad file descriptor\n");
    }
    const int read = WaitForRowWithCell(
        traffic, IDC_LIST_TRAFFIC, 6,
        Wide(Expected().strings.at(IDS_WORD_NOT_SENT)) + L" 01 03 00 00 00 01 84 0A");
    ASSERT_GE(read, 0);
    EXPECT_EQ(ListViewCell(traffic, IDC_LIST_TRAFFIC, read, 7), L"");  // nothing received
}

// A read against a slave that answers after 1000 ms times out at libmodbus's 500 ms; the window
// sees the reply waiting on the socket and says, in the read's row and the summary line, when it
// came and which response timeout would catch it.
TEST_F(TrafficWindowTest, ALateReplyOverTcpIsDiagnosedInItsRowAndTheSummaryLine) {
    if (!Environment().build.starts_with("nettap")) GTEST_SKIP() << "Nettap's socket";
    if (Environment().faultControl == 0) GTEST_SKIP() << "no fault slave (MASTERS_FAULT_CONTROL)";
    FaultSlaveControl control(Environment().faultControl);
    ASSERT_TRUE(control.Connected()) << "the fault slave's control port";
    const HWND traffic = OpenTraffic();
    ASSERT_NE(traffic, nullptr);
    program_->Type(IDC_NETADDR, L"127.0.0.1");
    program_->Type(IDC_EDIT_PORT, Environment().faultTcpPort);
    program_->Click(IDC_BTN_NEW);
    program_->Click(IDC_BTN_CONNECT);
    ASSERT_EQ(program_->Text(IDC_EDIT_RETURN), L"ret = 0 : No error\n");
    ASSERT_TRUE(control.Arm("LateReply"));
    program_->Type(IDC_EDIT_RR_ADDR, L"0");
    program_->Type(IDC_EDIT_RR_NB, L"2");
    program_->Click(IDC_BTN_READ_REGISTERS);
    ASSERT_EQ(program_->Text(IDC_EDIT_RETURN), L"ret = -1 : Connection timed out\n");
    const auto late = WaitForDiagnosis(traffic, DiagnosisKind::LateReply);
    ASSERT_TRUE(late) << "no late reply seen: "
                      << ListViewCell(traffic, IDC_LIST_TRAFFIC,
                                      ListViewRowCount(traffic, IDC_LIST_TRAFFIC) - 1,
                                      kTrafficColumns);
    EXPECT_GE((*late)[1], 1000);  // the slave's delay
    EXPECT_EQ((*late)[2], 500);
    EXPECT_GT((*late)[3], (*late)[1]);
    const int read = ListViewRowCount(traffic, IDC_LIST_TRAFFIC) - 1;
    EXPECT_EQ(DialogItemText(traffic, IDC_EDIT_DIAGNOSIS),
              ListViewCell(traffic, IDC_LIST_TRAFFIC, read, kTrafficColumns));
}

TEST_F(TrafficWindowTest, ARefusedConnectIsDiagnosedInItsRowAndTheSummaryLine) {
    if (!Environment().build.starts_with("nettap")) GTEST_SKIP() << "Nettap's link";
    const HWND traffic = OpenTraffic();
    ASSERT_NE(traffic, nullptr);
    const PortWithoutListener nobody;
    program_->Type(IDC_NETADDR, L"127.0.0.1");
    program_->Type(IDC_EDIT_PORT, nobody.Port());
    program_->Click(IDC_BTN_NEW);
    program_->Click(IDC_BTN_CONNECT);
    ASSERT_EQ(program_->Text(IDC_EDIT_RETURN), L"ret = -1 : Connection refused\n");
    ASSERT_TRUE(WaitForDiagnosis(traffic, DiagnosisKind::ConnectionRefused));
    const int connect = ListViewRowCount(traffic, IDC_LIST_TRAFFIC) - 1;
    EXPECT_EQ(DialogItemText(traffic, IDC_EDIT_DIAGNOSIS),
              ListViewCell(traffic, IDC_LIST_TRAFFIC, connect, kTrafficColumns));
}

}  // namespace
