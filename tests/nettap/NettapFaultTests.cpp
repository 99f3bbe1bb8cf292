// Nettap against a slave that answers one read wrongly, over TCP on loopback.

#include "nettap/NettapDlg.h"
#include "support/FaultScenarioTest.h"

namespace {

class NettapFaults : public FaultScenarioTest<CNettapDlg, Transport::Tcp> {
protected:
    void ConnectWindow() override {
        CreateContext(
            {{IDC_NETADDR, "127.0.0.1"}, {IDC_EDIT_PORT, QString::number(slave_->Port())}});
        driver_.Click(IDC_BTN_CONNECT);
        ASSERT_EQ(ReturnCode(), "ret = 0 : No error\n");
    }
};

TEST_P(NettapFaults, ASuccessLineComesOnlyWithTheRightValues) {
    RunScenario();
}

INSTANTIATE_TEST_SUITE_P(Table, NettapFaults, testing::ValuesIn(FaultScenarios(Transport::Tcp)),
                         [](const auto& info) { return info.param.name; });

}  // namespace
