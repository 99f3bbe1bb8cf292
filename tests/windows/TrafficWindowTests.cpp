// The traffic window of the Windows builds under Wine: opened from the window menu's command,
// one window owned by the master window, and the same row and values as the Linux builds show
// for a read from the simulated slave over TCP.

#include <gtest/gtest.h>

#include <memory>

#include "ListViewText.h"
#include "ProgramUnderTest.h"
#include "TestEnvironment.h"
#include "res/resource.h"

namespace {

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

}  // namespace
