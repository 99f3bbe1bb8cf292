#pragma once

// The floor a click is measured against: a plain Qt dialog with the master window's controls in
// the same places and font, whose button's slot reads the same fields, makes the same libmodbus
// calls (the flush that discards a late reply, then the request) and sets the same two texts, in
// the leanest obvious Qt code.

#include <modbus.h>

#include <QDialog>
#include <QLineEdit>
#include <QPushButton>

#include "Workloads.h"

class PlainQtMaster final : public QDialog {
public:
    PlainQtMaster(modbus_t* context, const Workload& workload);

    QPushButton* Button() const { return button_; }
    QLineEdit* LengthField() const { return length_; }
    QLineEdit* DataField() const { return data_; }
    QLineEdit* StatusField() const { return status_; }

private:
    void OnClicked();
    int Read(int address, int length);
    void ShowFromStart(const QString& text);
    int Write(int address, int length);

    modbus_t* context_;
    const Workload& workload_;
    QLineEdit *address_, *length_, *data_, *status_;
    QPushButton* button_;
};
