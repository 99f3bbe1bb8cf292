// Linetap against a slave that answers one read wrongly, over a pseudo-terminal.

#include "linetap/LinetapDlg.h"
#include "support/FaultScenarioTest.h"

namespace {

class LinetapFaults : public FaultScenarioTest<CLinetapDlg, Transport::Rtu> {
protected:
    void ConnectWindow() override {
        CreateContext({{IDC_NETADDR, QString::fromStdString(slave_->DevicePath())}});
        driver_.Type(IDC_EDIT_SLAVE, QString::number(kSlaveId));
        driver_.Click(IDC_BTN_SET_SLAVE);
        driver_.Click(IDC_BTN_CONNECT);
        ASSERT_EQ(ReturnCode(), "ret = 0 : No error\n");
    }
};

TEST_P(LinetapFaults, ASuccessLineComesOnlyWithTheRightValues) {
    RunScenario();
}

INSTANTIATE_TEST_SUITE_P(Table, LinetapFaults, testing::ValuesIn(FaultScenarios(Transport::Rtu)),
                         [](const auto& info) { return info.param.name; });

}  // namespace
