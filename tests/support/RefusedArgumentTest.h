#pragma once

// A master window connected to a real libmodbus slave, asked to read or write at a start address
// or with a length that a Modbus request cannot carry: libmodbus would send it cut to its low 16
// bits, naming registers the user never named. The click fails as an invalid argument and the
// slave is never asked.

#include <memory>
#include <utility>
#include <vector>

#include "slave/SimulatedSlave.h"
#include "support/MasterWindowFixture.h"

struct RefusedArgument {
    const char* name;
    int button;
    int refusedField;                                  // the start address or the length
    std::vector<std::pair<int, QString>> otherFields;  // the start address or length, the values
    QString answered;    // what the refused field holds for a click the slave answers
    const char* answer;  // that click's status line
    int readDataField;   // where a read shows its values; 0 for a write
    QString refused;
};

inline void PrintTo(const RefusedArgument& row, std::ostream* os) {
    *os << row.name;
}

std::vector<RefusedArgument> RefusedArguments();

template <class MasterDlg>
class RefusedArgumentTest : public MasterWindowTest<MasterDlg>,
                            public testing::WithParamInterface<RefusedArgument> {
protected:
    // Creates a context on slave_ and connects it.
    virtual void ConnectWindow() = 0;

    void RunRow() {
        const RefusedArgument& row = this->GetParam();
        ASSERT_NO_FATAL_FAILURE(ConnectWindow());
        // An answered click first, so that a read has values on show.
        for (const auto& [id, text] : row.otherFields) this->driver_.Type(id, text);
        Click(row, row.answered);
        ASSERT_EQ(this->ReturnCode(), row.answer);

        Click(row, row.refused);
        EXPECT_EQ(this->ReturnCode(), "ret = -1 : Invalid argument\n");
        if (row.readDataField != 0) {
            EXPECT_EQ(this->driver_.Text(row.readDataField), "");
        }
        const auto requests = slave_->Requests();
        EXPECT_EQ(requests.size(), 1u) << "the slave was asked again";
    }

    std::unique_ptr<SimulatedSlave> slave_;

private:
    void Click(const RefusedArgument& row, const QString& value) {
        this->driver_.Type(row.refusedField, value);
        this->driver_.Click(row.button);
    }
};
