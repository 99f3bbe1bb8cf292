#pragma once

// What the memory benchmarks click: Nettap's window on a slave in a process of its own, reading
// the same quantity over and over, the slave's values changed through a second connection before
// each read, and each read's values painted before the next.

#include <optional>

#include "ClickBenchmarks.h"
#include "ResidentMemory.h"
#include "TcpLink.h"
#include "nettap/NettapDlg.h"

class RepeatedRead {
public:
    explicit RepeatedRead(const Workload& read) : read_(read) {
        dialog_.Create();
        ConnectWindow(driver_, slave_.Port());
        SetWidgetText(*driver_.Control(read.addrField), "0");
        SetWidgetText(*driver_.Control(read.nbField), QString::number(read.count));
        changer_ = ConnectBare(slave_.Port());
        dataPaints_.emplace(driver_.Control(read.dataField));
    }
    ~RepeatedRead() {
        modbus_close(changer_);
        modbus_free(changer_);
        modbus_free(MasterDlgInspector::Context(dialog_));
    }

    void Click() {
        ++turn_;
        if (read_.button == IDC_BTN_READ_BITS) {
            modbus_write_bit(changer_, 0, turn_ % 2);
        } else {
            modbus_write_register(changer_, 0, turn_);
        }
        dataPaints_->Mark();
        driver_.Click(read_.button);
        painted_ &= AwaitPaints({&*dataPaints_});
    }

    // Why the reads so far make the benchmark fail; null when they do not.
    const char* Failure() const {
        if (driver_.Text(IDC_EDIT_RETURN) != QString("ret = %1 : No error\n").arg(read_.count)) {
            return "a click failed";
        }
        return painted_ ? nullptr : "a changed field did not paint";
    }

    CNettapDlg& Dialog() { return dialog_; }

private:
    const Workload& read_;
    SlaveProcess slave_;
    CNettapDlg dialog_;
    DialogDriver driver_{dialog_};
    modbus_t* changer_ = nullptr;
    std::optional<PaintCount> dataPaints_;  // once the window has its fields
    bool painted_ = true;
    int turn_ = 0;
};
