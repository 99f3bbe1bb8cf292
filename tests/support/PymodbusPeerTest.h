#pragma once

// A master window against pymodbus, a Modbus slave written independently of libmodbus: every
// command, run through the window, must agree with it.

#include <QProcess>
#include <vector>

#include "support/MasterWindowFixture.h"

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

    QProcess peer_;
    QString servesAt_;  // the TCP port or the device path
};
