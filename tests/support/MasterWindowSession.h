#pragma once

// An open master window, driven through its controls on whichever back end the build has;
// whatever context the window still holds at the end is freed, so the tests leave nothing behind.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "res/resource.h"
#include "support/BackEndInput.h"
#include "support/ControlDriver.h"
#include "support/MasterDlgInspector.h"

template <class MasterDlg>
class MasterWindowSession : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(dialog_.Create());
        ASSERT_TRUE(back_end_input::WaitUntilActive(dialog_.Handle()));
    }

    void TearDown() override {
        KeepForFreeing(Context());
        for (modbus_t* context : contexts_) modbus_free(context);
    }

    modbus_t* Context() const { return MasterDlgInspector::Context(dialog_); }
    std::u16string Status() const { return MasterDlgInspector::Status(dialog_); }
    std::u16string ReturnCode() const { return controls_.Text(IDC_EDIT_RETURN); }

    // A context the window lets go of without freeing, by design; the test frees it at the end.
    void KeepForFreeing(modbus_t* context) {
        if (context != nullptr &&
            std::find(contexts_.begin(), contexts_.end(), context) == contexts_.end()) {
            contexts_.push_back(context);
        }
    }

    // Types the link fields given and clicks the creation button.
    void CreateContext(const std::vector<std::pair<int, std::u16string>>& linkFields) {
        KeepForFreeing(Context());
        for (const auto& [id, text] : linkFields) controls_.Type(id, text);
        controls_.Click(IDC_BTN_NEW);
    }

    // The clicks that put the window on a slave's link and connect it: a TCP slave on loopback,
    // or an RTU slave on its pseudo-terminal with its slave ID set.
    void ConnectTcp(int port) {
        CreateContext({{IDC_NETADDR, u"127.0.0.1"}, {IDC_EDIT_PORT, Decimal(port)}});
        controls_.Click(IDC_BTN_CONNECT);
        ASSERT_EQ(ReturnCode(), u"ret = 0 : No error\n");
    }

    void ConnectRtu(const std::string& device, int slaveId) {
        CreateContext({{IDC_NETADDR, std::u16string(device.begin(), device.end())}});
        controls_.Type(IDC_EDIT_SLAVE, Decimal(slaveId));
        controls_.Click(IDC_BTN_SET_SLAVE);
        controls_.Click(IDC_BTN_CONNECT);
        ASSERT_EQ(ReturnCode(), u"ret = 0 : No error\n");
    }

    static std::u16string Decimal(int value) {
        const std::string digits = std::to_string(value);
        return {digits.begin(), digits.end()};
    }

    MasterDlg dialog_;
    ControlDriver controls_{dialog_};

private:
    std::vector<modbus_t*> contexts_;
};
