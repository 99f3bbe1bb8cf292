#pragma once

// A master window with its window of further calls open, driven through the window layer's seam
// on whichever back end the build has; the record of every call the click makes is kept.

#include <string>
#include <utility>
#include <vector>

#include "support/CallRecordTest.h"

struct MoreCallRow {
    const char* name;
    std::vector<std::pair<int, std::u16string>> fields;  // typed into the window before the click
    int button;
    LibraryFunction function;
    const char16_t* status;
    bool reachedLibrary;
    std::vector<std::pair<int, std::u16string>> shown;  // what the window's fields show after it
};

inline void PrintTo(const MoreCallRow& row, std::ostream* os) {
    *os << row.name;
}

namespace more_call_rows {
inline constexpr char16_t kInvalid[] = u"ret = -1 : Invalid argument\n";
inline constexpr bool kUntried = false;
inline constexpr bool kTried = true;
}  // namespace more_call_rows

template <class MasterDlg>
class MoreCallsSession : public MasterWindowSession<MasterDlg> {
protected:
    void SetUp() override {
        MasterWindowSession<MasterDlg>::SetUp();
        this->dialog_.SendMessage(WM_SYSCOMMAND, IDM_MORE_CALLS);
        ASSERT_TRUE(MasterShellInspector::MoreCalls(this->dialog_).IsOpen());
        this->dialog_.Calls().AddObserver(keeper_);
    }

    void TearDown() override {
        this->dialog_.Calls().RemoveObserver(keeper_);
        MasterWindowSession<MasterDlg>::TearDown();
    }

    // Types the fields into the window of further calls and clicks its button; returns the
    // status line its Return Code field shows. The records are those of this click alone.
    std::u16string Click(const std::vector<std::pair<int, std::u16string>>& fields, int button) {
        for (const auto& [id, text] : fields) more_.Type(id, text);
        keeper_.records.clear();
        keeper_.started.clear();
        this->KeepForFreeing(this->Context());
        more_.Click(button);
        this->KeepForFreeing(this->Context());
        return more_.Text(IDC_EDIT_MORE_RETURN);
    }

    // A row's click: one call, its record and its status line, and what the window shows.
    void RunRow(const MoreCallRow& row) {
        const std::u16string status = Click(row.fields, row.button);
        EXPECT_EQ(status, row.status);
        ASSERT_EQ(keeper_.records.size(), 1u) << "one click, one call";
        const CallRecord& record = keeper_.records[0];
        EXPECT_EQ(FunctionName(record.function), std::string(FunctionName(row.function)));
        EXPECT_EQ(record.status, row.status);
        EXPECT_EQ(record.reachedLibrary, row.reachedLibrary);
        for (const auto& [id, text] : row.shown) EXPECT_EQ(more_.Text(id), text) << "field " << id;
    }

    ControlDriver more_{MasterShellInspector::MoreCalls(this->dialog_)};
    RecordKeeper keeper_;
};
