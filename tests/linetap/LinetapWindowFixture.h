#pragma once

// An open Linetap window beside a real libmodbus RTU slave on a pseudo-terminal.

#include <QComboBox>

#include "linetap/LinetapDlg.h"
#include "slave/SimulatedSlave.h"
#include "support/MasterWindowFixture.h"

class LinetapTest : public MasterWindowTest<CLinetapDlg> {
protected:
    static constexpr int kSlaveId = 17;

    void SetUp() override {
        MasterWindowTest::SetUp();
        std::string error;
        slave_ = SimulatedSlave::OpenRtu(kSlaveId, &error);
        ASSERT_TRUE(slave_) << error;
    }

    // Creates a context on the slave's line with the link fields given, the others as they are.
    void CreateOnSlaveWith(std::vector<std::pair<int, QString>> fields) {
        fields.emplace_back(IDC_NETADDR, QString::fromStdString(slave_->DevicePath()));
        CreateContext(fields);
        ASSERT_EQ(ReturnCode(), "errno = 0 : No error\n");
    }

    void CreateOnSlave(const QString& baud = "9600") {
        CreateOnSlaveWith({{IDC_COMBO_BAUD, baud}});
    }

    void SetSlave(const QString& id) {
        driver_.Type(IDC_EDIT_SLAVE, id);
        driver_.Click(IDC_BTN_SET_SLAVE);
    }

    void ReadRegisters(const QString& address, const QString& length) {
        driver_.Type(IDC_EDIT_RR_ADDR, address);
        driver_.Type(IDC_EDIT_RR_NB, length);
        driver_.Click(IDC_BTN_READ_REGISTERS);
    }

    QStringList Items(int id) const {
        QStringList items;
        auto* box = qobject_cast<QComboBox*>(driver_.Control(id));
        for (int i = 0; i < box->count(); ++i) items << box->itemText(i);
        return items;
    }

    std::unique_ptr<SimulatedSlave> slave_;
};
