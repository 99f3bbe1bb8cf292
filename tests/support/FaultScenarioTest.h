#pragma once

// A master window connected to a slave that misbehaves once, read from click by click: a success
// line comes only with the values of the request just made, a failure empties the data field,
// and the next click is answered rightly wherever the link allows it.

#include <vector>

#include "support/MasterWindowFixture.h"
#include "support/ScriptedSlave.h"

struct FaultScenario {
    const char* name;
    Fault fault;
    int exceptionCode;
    // The status line of the click the fault answers, over each transport; null where the fault
    // has no meaning (a CRC over TCP, say), kTruthfulOnly where timing decides between a
    // time-out and the right values.
    const char* tcpStatus;
    const char* rtuStatus;
};

inline constexpr char kTruthfulOnly[] = "";

inline void PrintTo(const FaultScenario& scenario, std::ostream* os) {
    *os << scenario.name;
}

std::vector<FaultScenario> FaultScenarios(Transport transport);

template <class MasterDlg, Transport kTransport>
class FaultScenarioTest : public MasterWindowTest<MasterDlg>,
                          public testing::WithParamInterface<FaultScenario> {
protected:
    static constexpr int kSlaveId = 9;
    static constexpr int kAddress = 0x20;

    void SetUp() override {
        MasterWindowTest<MasterDlg>::SetUp();
        std::string error;
        slave_ = ScriptedSlave::Open(kTransport, kSlaveId, &error);
        ASSERT_TRUE(slave_) << error;
    }

    // Creates a context on the scripted slave and connects it.
    virtual void ConnectWindow() = 0;

    void RunScenario() {
        const FaultScenario& scenario = GetParam();
        const char* status = kTransport == Transport::Tcp ? scenario.tcpStatus : scenario.rtuStatus;
        ASSERT_NO_FATAL_FAILURE(ConnectWindow());
        this->driver_.Type(IDC_EDIT_RR_ADDR, QString::number(kAddress));
        this->driver_.Type(IDC_EDIT_RR_NB, "2");

        slave_->ScriptNext(scenario.fault, scenario.exceptionCode);
        const QString faulty = ReadTruthfully(1);
        if (status != kTruthfulOnly) {
            EXPECT_EQ(faulty, status);
        }

        if (scenario.fault == Fault::ConnectionReset) {
            // The library keeps the dead socket: the next click fails, close and connect mend it.
            EXPECT_TRUE(IsFailure(Read()));
            this->driver_.Click(IDC_BTN_CLOSE);
            this->driver_.Click(IDC_BTN_CONNECT);
            ASSERT_EQ(this->ReturnCode(), "ret = 0 : No error\n");
        }
        EXPECT_EQ(ReadTruthfully(2), "ret = 2 : No error\n");
    }

private:
    QString Read() {
        this->driver_.Click(IDC_BTN_READ_REGISTERS);
        return this->ReturnCode();
    }

    static bool IsFailure(const QString& status) {
        return status.startsWith("ret = -1 : ") && !status.endsWith("No error\n");
    }

    // Clicks the read once the slave has answered every earlier request, then checks that the
    // window tells the truth about request number `request`.
    QString ReadTruthfully(int request) {
        const QString status = Read();
        EXPECT_TRUE(slave_->WaitForAnswered(request));
        const QString data = this->driver_.Text(IDC_EDIT_RR_DATA);
        if (status == "ret = 2 : No error\n") {
            EXPECT_EQ(data, Values(request)) << "a success line with another request's values";
        } else {
            EXPECT_TRUE(IsFailure(status)) << status.toStdString();
            EXPECT_EQ(data, "");
        }
        return status;
    }

    static QString Values(int request) {
        QString text;
        for (int i = 0; i < 2; ++i) {
            text += QString("%1 ").arg(ScriptedSlave::RegisterValue(request, kAddress + i), 4, 16,
                                       QChar('0'));
        }
        return text;
    }

protected:
    std::unique_ptr<ScriptedSlave> slave_;
};
