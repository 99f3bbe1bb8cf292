#pragma once

// One click of a master window or of its traffic window's setters against a real libmodbus slave,
// checked through the record its call path hands to a test observer: the function, the
// arguments as passed, what was written or read, the return value, the error number and the
// status line. The record is all the test reads of the windows.

#include <string>
#include <utility>
#include <vector>

#include "platform/ui/Win32Types.h"
#include "support/MasterShellInspector.h"
#include "support/MasterWindowSession.h"
#include "support/RecordKeeper.h"

// What the window has done before the row's click.
enum class Before { Nothing, Created, Connected };

struct RecordRow {
    const char* name;
    Before before;
    // Typed before the click; the link fields hold the slave's link unless a row types others.
    std::vector<std::pair<int, std::u16string>> fields;
    int button;
    bool inTrafficWindow;  // a setter's button
    LibraryFunction function;
    CallArguments arguments;  // a creation's port or device is the slave's, filled in here
    // What a write wrote or a read read.
    std::vector<std::uint8_t> bits;
    std::vector<std::uint16_t> registers;
    int ret;
    int errorNumber;
    const char16_t* status;
    bool reachedLibrary = true;
};

inline void PrintTo(const RecordRow& row, std::ostream* os) {
    *os << row.name;
}

namespace call_record_rows {

using F = LibraryFunction;
inline constexpr char16_t kOk[] = u"ret = 0 : No error\n";
inline constexpr char16_t kNoReturnValue[] = u"No return value\n";
inline constexpr char16_t kInvalid[] = u"ret = -1 : Invalid argument\n";

// The rows both programs share, on a connected window: close, free, the reads and the writes.
// The simulated slave's coils alternate from 1, its inputs are 1 every third, its holding
// registers hold their address and its input registers 0xA000 and their address.
inline std::vector<RecordRow> OnAConnectedWindow() {
    // clang-format off
    return {
    RecordRow{"ReadBits", Before::Connected, {{IDC_EDIT_RB_ADDR, u"3"}, {IDC_EDIT_RB_NB, u"4"}}, IDC_BTN_READ_BITS, false, F::ReadBits, {.address = 3, .count = 4}, {0, 1, 0, 1}, {}, 4, 0, u"ret = 4 : No error\n"},
    RecordRow{"ReadInputBits", Before::Connected, {{IDC_EDIT_RIB_ADDR, u"3"}, {IDC_EDIT_RIB_NB, u"3"}}, IDC_BTN_READ_INPUT_BITS, false, F::ReadInputBits, {.address = 3, .count = 3}, {1, 0, 0}, {}, 3, 0, u"ret = 3 : No error\n"},
    RecordRow{"ReadRegisters", Before::Connected, {{IDC_EDIT_RR_ADDR, u"3"}, {IDC_EDIT_RR_NB, u"2"}}, IDC_BTN_READ_REGISTERS, false, F::ReadRegisters, {.address = 3, .count = 2}, {}, {3, 4}, 2, 0, u"ret = 2 : No error\n"},
    RecordRow{"ReadInputRegisters", Before::Connected, {{IDC_EDIT_RIR_ADDR, u"3"}, {IDC_EDIT_RIR_NB, u"2"}}, IDC_BTN_READ_INPUT_REGISTERS, false, F::ReadInputRegisters, {.address = 3, .count = 2}, {}, {0xA003, 0xA004}, 2, 0, u"ret = 2 : No error\n"},
    RecordRow{"WriteBit", Before::Connected, {{IDC_EDIT_WB_ADDR, u"7"}, {IDC_EDIT_WB_DATA, u"1"}}, IDC_BTN_WRITE_BIT, false, F::WriteBit, {.address = 7, .count = 1}, {1}, {}, 1, 0, u"ret = 1 : No error\n"},
    RecordRow{"WriteRegister", Before::Connected, {{IDC_EDIT_WR_ADDR, u"7"}, {IDC_EDIT_WR_DATA, u"12"}}, IDC_BTN_WRITE_REGISTER, false, F::WriteRegister, {.address = 7, .count = 1}, {}, {0x12}, 1, 0, u"ret = 1 : No error\n"},
    RecordRow{"WriteBits", Before::Connected, {{IDC_EDIT_WBS_ADDR, u"40"}, {IDC_EDIT_WBS_NB, u"3"}, {IDC_EDIT_WBS_DATA, u"1 0 1"}}, IDC_BTN_WRITE_BITS, false, F::WriteBits, {.address = 40, .count = 3}, {1, 0, 1}, {}, 3, 0, u"ret = 3 : No error\n"},
    RecordRow{"WriteRegisters", Before::Connected, {{IDC_EDIT_WRS_ADDR, u"20"}, {IDC_EDIT_WRS_NB, u"2"}, {IDC_EDIT_WRS_DATA, u"a b"}}, IDC_BTN_WRITE_REGISTERS, false, F::WriteRegisters, {.address = 20, .count = 2}, {}, {0xA, 0xB}, 2, 0, u"ret = 2 : No error\n"},
    RecordRow{"Close", Before::Connected, {}, IDC_BTN_CLOSE, false, F::Close, {}, {}, {}, 0, 0, kNoReturnValue},
    RecordRow{"Free", Before::Connected, {}, IDC_BTN_FREE, false, F::Free, {}, {}, {}, 0, 0, kNoReturnValue},
    };
    // clang-format on
}

// The rows given, then the shared ones.
inline std::vector<RecordRow> WithTheSharedRows(std::vector<RecordRow> rows) {
    for (RecordRow& row : OnAConnectedWindow()) rows.push_back(std::move(row));
    return rows;
}

}  // namespace call_record_rows

template <class MasterDlg>
class CallRecordTest : public MasterWindowSession<MasterDlg>,
                       public testing::WithParamInterface<RecordRow> {
protected:
    // The slave's link, typed into the link fields, and its address or device and port as a
    // creation passes them to the library.
    virtual std::vector<std::pair<int, std::u16string>> LinkFields() = 0;
    virtual CallArguments LinkArguments() = 0;
    // Creates a context on the slave's link and connects it.
    virtual void ConnectWindow() = 0;

    void TearDown() override {
        this->dialog_.Calls().RemoveObserver(keeper_);
        MasterWindowSession<MasterDlg>::TearDown();
    }

    void RunRow() {
        const RecordRow& row = this->GetParam();
        if (row.before == Before::Created) this->CreateContext(LinkFields());
        if (row.before == Before::Connected) {
            ASSERT_NO_FATAL_FAILURE(ConnectWindow());
        }
        // A creation lets go of the context held before; a free frees it itself.
        if (row.function != LibraryFunction::Free) this->KeepForFreeing(this->Context());
        ControlDriver traffic(MasterShellInspector::Traffic(this->dialog_));
        if (row.inTrafficWindow) {
            this->dialog_.SendMessage(WM_SYSCOMMAND, IDM_TRAFFIC);
            ASSERT_TRUE(MasterShellInspector::Traffic(this->dialog_).IsOpen());
        }
        for (const auto& [id, text] : LinkFields()) this->controls_.Type(id, text);
        const ControlDriver& clicked = row.inTrafficWindow ? traffic : this->controls_;
        for (const auto& [id, text] : row.fields) clicked.Type(id, text);

        this->dialog_.Calls().AddObserver(keeper_);
        clicked.Click(row.button);
        this->dialog_.Calls().RemoveObserver(keeper_);
        this->KeepForFreeing(this->Context());

        ASSERT_EQ(keeper_.records.size(), 1u) << "one click, one call";
        EXPECT_EQ(keeper_.started, std::vector{row.function});
        ExpectRecord(keeper_.records[0], row);
        // The window shows the status line the record holds.
        const int returnField = row.inTrafficWindow ? IDC_EDIT_TIMEOUT_RETURN : IDC_EDIT_RETURN;
        EXPECT_EQ(clicked.Text(returnField), row.status);
    }

private:
    void ExpectRecord(const CallRecord& record, const RecordRow& row) {
        const CallShape shape = FunctionRow(row.function).shape;
        CallArguments expected = row.arguments;
        if (shape == CallShape::Creation) {
            const CallArguments link = LinkArguments();
            if (expected.ipAddress.empty()) expected.ipAddress = link.ipAddress;
            expected.port = link.port;
            expected.device = link.device;
        }
        EXPECT_EQ(FunctionName(record.function), std::string(FunctionName(row.function)));
        EXPECT_TRUE(record.arguments == expected) << "the arguments as passed";
        const bool read = shape == CallShape::Read;
        EXPECT_EQ(read ? record.readBits : record.writtenBits, row.bits);
        EXPECT_EQ(read ? record.readRegisters : record.writtenRegisters, row.registers);
        EXPECT_TRUE((read ? record.writtenBits : record.readBits).empty());
        EXPECT_TRUE((read ? record.writtenRegisters : record.readRegisters).empty());
        EXPECT_EQ(record.ret, row.ret);
        EXPECT_EQ(record.errorNumber, row.errorNumber);
        EXPECT_EQ(record.status, row.status);
        EXPECT_EQ(record.reachedLibrary, row.reachedLibrary);
        EXPECT_EQ(record.context, this->Context());
        // A line that was just emptied, or a socket with nothing unread; no count for the rest.
        const bool flushed = IsDataCall(shape) && row.reachedLibrary && record.context != nullptr;
        EXPECT_EQ(record.unreadBefore, flushed ? UnreadBeforeADataCall() : kUnreadNotKnown);
        EXPECT_GE(record.duration.count(), 0);
    }

protected:
    // What the link says it held unread before a data call on a quiet line.
    virtual int UnreadBeforeADataCall() { return 0; }

    RecordKeeper keeper_;
};
