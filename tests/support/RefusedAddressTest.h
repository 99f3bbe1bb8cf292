#pragma once

// A master window connected to a real libmodbus slave, asked to read or write at a start address
// that Modbus cannot carry: libmodbus would send it cut to its low 16 bits, naming a register the
// user never named. The click fails as an invalid argument and the slave is never asked.

#include <memory>
#include <utility>
#include <vector>

#include "slave/SimulatedSlave.h"
#include "support/MasterWindowFixture.h"

struct RefusedAddress {
    const char* name;
    int button;
    int addrField;
    std::vector<std::pair<int, QString>> otherFields;  // the length, the values to send
    const char* answered;  // the status line of the same click at address 0
    int readDataField;     // where a read shows its values; 0 for a write
    QString address;
};

inline void PrintTo(const RefusedAddress& row, std::ostream* os) {
    *os << row.name;
}

std::vector<RefusedAddress> RefusedAddresses();

template <class MasterDlg>
class RefusedAddressTest : public MasterWindowTest<MasterDlg>,
                           public testing::WithParamInterface<RefusedAddress> {
protected:
    // Creates a context on slave_ and connects it.
    virtual void ConnectWindow() = 0;

    void RunRow() {
        const RefusedAddress& row = this->GetParam();
        ASSERT_NO_FATAL_FAILURE(ConnectWindow());
        // An answered click first, so that a read has values on show.
        for (const auto& [id, text] : row.otherFields) this->driver_.Type(id, text);
        Click(row, "0");
        ASSERT_EQ(this->ReturnCode(), row.answered);

        Click(row, row.address);
        EXPECT_EQ(this->ReturnCode(), "ret = -1 : Invalid argument\n");
        if (row.readDataField != 0) {
            EXPECT_EQ(this->driver_.Text(row.readDataField), "");
        }
        const auto requests = slave_->Requests();
        EXPECT_EQ(requests.size(), 1u) << "the slave was asked again";
    }

    std::unique_ptr<SimulatedSlave> slave_;

private:
    void Click(const RefusedAddress& row, const QString& address) {
        this->driver_.Type(row.addrField, address);
        this->driver_.Click(row.button);
    }
};
