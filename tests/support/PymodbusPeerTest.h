#pragma once

// A master window against pymodbus, a Modbus slave written independently of libmodbus: every
// command, run through the window, must agree with it.

#include <QProcess>
#include <vector>

#include "support/MasterShellInspector.h"
#include "support/MasterWindowFixture.h"
#include "support/MoreCallsSession.h"

struct PeerStep {
    const char* what;
    int button;
    std::vector<std::pair<int, QString>> fields;
    int dataField;  // the read's data field, or 0 for a write
    QString data;
    QString status;
};

// Reads and writes of every kind against the pymodbus slave's recognisable contents, each write
// read back, and a read the slave refuses.
const std::vector<PeerStep>& PymodbusSession();

// The window of further calls against the same contents: FC17, whose answer pymodbus lays out
// otherwise than libmodbus documents it; FC22 and a typed write, read back by FC23.
const std::vector<MoreCallRow>& PymodbusMoreCallsSession();

template <class MasterDlg>
class PymodbusPeerTest : public MasterWindowTest<MasterDlg> {
protected:
    static constexpr int kSlaveId = 5;
    static constexpr int kReadyBoundMs = 30000;  // Python's start-up on a loaded machine

    // mode is "tcp" or "rtu"; the slave tells where it serves once it is ready.
    void StartPeer(const QString& mode) {
        peer_.start(PYMODBUS_SLAVE, {mode, QString::number(kSlaveId)});
        ASSERT_TRUE(peer_.waitForStarted(kReadyBoundMs)) << peer_.errorString().toStdString();
        while (!peer_.canReadLine()) {
            ASSERT_TRUE(peer_.waitForReadyRead(kReadyBoundMs))
                << "pymodbus did not start: " << peer_.readAllStandardError().toStdString();
        }
        servesAt_ = QString::fromUtf8(peer_.readLine()).trimmed().section(' ', 1);
    }

    void TearDown() override {
        MasterWindowTest<MasterDlg>::TearDown();
        peer_.terminate();
        peer_.waitForFinished(kReadyBoundMs);
    }

    void RunSession() {
        for (const PeerStep& step : PymodbusSession()) {
            SCOPED_TRACE(step.what);
            for (const auto& [id, text] : step.fields) this->driver_.Type(id, text);
            this->driver_.Click(step.button);
            EXPECT_EQ(this->ReturnCode(), step.status);
            if (step.dataField != 0) {
                EXPECT_EQ(this->driver_.Text(step.dataField), step.data);
            }
        }
    }

    // The shared steps of the window of further calls, then the program's own.
    void RunMoreCallsSession(const std::vector<MoreCallRow>& ownSteps) {
        this->dialog_.SendMessage(WM_SYSCOMMAND, IDM_MORE_CALLS);
        ControlDriver more(MasterShellInspector::MoreCalls(this->dialog_));
        std::vector<MoreCallRow> steps = PymodbusMoreCallsSession();
        steps.insert(steps.end(), ownSteps.begin(), ownSteps.end());
        for (const MoreCallRow& step : steps) {
            SCOPED_TRACE(step.name);
            for (const auto& [id, text] : step.fields) more.Type(id, text);
            more.Click(step.button);
            EXPECT_EQ(more.Text(IDC_EDIT_MORE_RETURN), step.status);
            for (const auto& [id, text] : step.shown) EXPECT_EQ(more.Text(id), text);
        }
    }

    QProcess peer_;
    QString servesAt_;  // the TCP port or the device path
};
