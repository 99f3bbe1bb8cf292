#pragma once

// The floor a click is measured against: a plain Qt dialog whose button's slot makes the same
// libmodbus call and sets the same texts, written as plain Qt code would be.

#include <modbus.h>

#include <QDialog>
#include <QLineEdit>
#include <QPushButton>

#include "Workloads.h"

class PlainQtMaster final : public QDialog {
public:
    PlainQtMaster(modbus_t* context, const Workload& workload);

    QPushButton* Button() { return &button_; }
    QString Status() const { return status_.text(); }

private:
    void OnClicked();
    void ShowFromStart(const QString& text);

    modbus_t* context_;
    const Workload& workload_;
    QLineEdit address_{this}, length_{this}, data_{this}, status_{this};
    QPushButton button_{this};
};
