#pragma once

// What a memory benchmark reads: the process's resident memory, and a slave in a process of its
// own, so that the requests it records are not counted in it.

#include <unistd.h>

#include <QProcess>
#include <QRegularExpression>
#include <fstream>

inline long ResidentKiB() {
    long pages = 0, resident = 0;
    std::ifstream("/proc/self/statm") >> pages >> resident;
    return resident * (sysconf(_SC_PAGESIZE) / 1024);
}

// The simulated slave as a process of its own.
class SlaveProcess {
public:
    SlaveProcess() {
        process_.start(MODBUS_SLAVE_PROGRAM, {"tcp", "0"});
        // It says its port in its first line, then serves.
        QByteArray said;
        while (!said.contains('\n') && process_.waitForReadyRead(10000)) {
            said += process_.readAllStandardOutput();
        }
        port_ =
            QRegularExpression("port (\\d+)").match(QString::fromLatin1(said)).captured(1).toInt();
    }
    ~SlaveProcess() {
        process_.kill();
        process_.waitForFinished();
    }
    int Port() const { return port_; }

private:
    QProcess process_;
    int port_ = 0;
};
