#pragma once

// A session made by hand in a master window and its traffic window, through a tap in front of
// the slave, then copied by the traffic window's button as a C program: the program is built
// with its reader's command and run through the same tap against a fresh slave in the same
// state. It must print what the windows showed, line for line (each status line, and after a
// read the values its data field showed), send the same requests byte for byte (transaction IDs
// aside), and return 0. The mbpoll command a row copies reads what the row read.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "core/ModbusMasterDlg.h"
#include "core/ReadDisplay.h"
#include "platform/crt/Utf8.h"
#include "platform/ui/Win32Types.h"
#include "support/BackEndInput.h"
#include "support/CProgram.h"
#include "support/MasterShellInspector.h"
#include "support/MasterWindowSession.h"
#include "support/RecordKeeper.h"
#include "support/WireTap.h"

template <class MasterDlg>
class SessionProgramTest : public MasterWindowSession<MasterDlg> {
protected:
    using Fields = std::vector<std::pair<int, std::u16string>>;

    void SetUp() override {
        MasterWindowSession<MasterDlg>::SetUp();
        this->dialog_.SendMessage(WM_SYSCOMMAND, IDM_TRAFFIC);
        ASSERT_TRUE(MasterShellInspector::Traffic(this->dialog_).IsOpen());
        this->dialog_.Calls().AddObserver(keeper_);
    }

    void TearDown() override {
        this->dialog_.Calls().RemoveObserver(keeper_);
        MasterWindowSession<MasterDlg>::TearDown();
    }

    // A click in the master window, its status line into the session's transcript, and a
    // read's values as its data field shows them after it.
    void Click(int button, const Fields& fields = {}, int dataField = 0) {
        // A creation leaves the context held before behind, unfreed.
        if (button == IDC_BTN_NEW) this->KeepForFreeing(this->Context());
        for (const auto& [id, text] : fields) this->controls_.Type(id, text);
        this->controls_.Click(button);
        std::u16string shown = this->controls_.Text(IDC_EDIT_RETURN);
        if (dataField != 0 && !this->controls_.Text(dataField).empty()) {
            shown += this->controls_.Text(dataField) + u"\n";
        }
        Show(shown);
    }

    // A click in the window of further calls, which opens on the first; its status line, and the
    // values a call's data field shows after it.
    void ClickInMore(int button, const Fields& fields, int dataField = 0) {
        if (!MasterShellInspector::MoreCalls(this->dialog_).IsOpen()) {
            this->dialog_.SendMessage(WM_SYSCOMMAND, IDM_MORE_CALLS);
        }
        for (const auto& [id, text] : fields) more_.Type(id, text);
        more_.Click(button);
        std::u16string shown = more_.Text(IDC_EDIT_MORE_RETURN);
        if (dataField != 0 && !more_.Text(dataField).empty())
            shown += more_.Text(dataField) + u"\n";
        Show(shown);
    }

    // A click of a timeout setter in the traffic window.
    void ClickInTraffic(int button, const Fields& fields) {
        for (const auto& [id, text] : fields) traffic_.Type(id, text);
        traffic_.Click(button);
        Show(traffic_.Text(IDC_EDIT_TIMEOUT_RETURN));
    }

    // The traffic window's repeat of the last call, count times intervalMs apart. Each
    // repetition's status line, and a register read's values, go into the transcript as its
    // record has them: the master window shows each as its click would.
    void Repeat(int intervalMs, int count) {
        const std::size_t first = keeper_.records.size();
        const std::size_t end = first + static_cast<std::size_t>(count);
        traffic_.Type(IDC_EDIT_REPEAT_INTERVAL, this->Decimal(intervalMs));
        traffic_.Type(IDC_EDIT_REPEAT_COUNT, this->Decimal(count));
        traffic_.Click(IDC_BTN_REPEAT_START);
        ASSERT_TRUE(back_end_input::RunEventsUntil([&] { return keeper_.records.size() >= end; }));
        ASSERT_EQ(keeper_.records.size(), end);
        for (std::size_t row = first; row < end; ++row) {
            std::u16string shown = keeper_.records[row].status;
            if (!keeper_.records[row].readRegisters.empty()) {
                const std::string values = ShownRegisters(row) + "\n";
                shown += std::u16string(values.begin(), values.end());
            }
            Show(shown);
        }
    }

    // What the windows showed for the session's rows given, as the program is to print it.
    std::string Shown(const std::vector<std::size_t>& rows) const {
        std::string shown;
        for (const std::size_t row : rows) shown += shownByRow_.at(row);
        return shown;
    }

    void Read(int button, int addressField, int lengthField, int dataField, int address,
              int length) {
        Click(button,
              {{addressField, this->Decimal(address)}, {lengthField, this->Decimal(length)}},
              dataField);
    }

    void ReadRegisters(int address, int length) {
        Read(IDC_BTN_READ_REGISTERS, IDC_EDIT_RR_ADDR, IDC_EDIT_RR_NB, IDC_EDIT_RR_DATA, address,
             length);
    }

    // Every data call the master window offers, on addresses the slave has, ending with a read
    // of the registers the writes wrote.
    void EveryDataCall() {
        Read(IDC_BTN_READ_BITS, IDC_EDIT_RB_ADDR, IDC_EDIT_RB_NB, IDC_EDIT_RB_DATA, 0, 10);
        Read(IDC_BTN_READ_INPUT_BITS, IDC_EDIT_RIB_ADDR, IDC_EDIT_RIB_NB, IDC_EDIT_RIB_DATA, 1, 9);
        ReadRegisters(0, 10);
        Read(IDC_BTN_READ_INPUT_REGISTERS, IDC_EDIT_RIR_ADDR, IDC_EDIT_RIR_NB, IDC_EDIT_RIR_DATA, 2,
             5);
        Click(IDC_BTN_WRITE_BIT, {{IDC_EDIT_WB_ADDR, u"3"}, {IDC_EDIT_WB_DATA, u"1"}});
        Click(IDC_BTN_WRITE_REGISTER, {{IDC_EDIT_WR_ADDR, u"3"}, {IDC_EDIT_WR_DATA, u"1234"}});
        Click(
            IDC_BTN_WRITE_BITS,
            {{IDC_EDIT_WBS_ADDR, u"0"}, {IDC_EDIT_WBS_NB, u"4"}, {IDC_EDIT_WBS_DATA, u"1 0 1 1"}});
        Click(
            IDC_BTN_WRITE_REGISTERS,
            {{IDC_EDIT_WRS_ADDR, u"5"}, {IDC_EDIT_WRS_NB, u"3"}, {IDC_EDIT_WRS_DATA, u"a b ffff"}});
        ReadRegisters(0, 10);
    }

    // Timeouts that a loaded machine's slave still answers within, but not the library's own.
    void SetTimeouts() {
        ClickInTraffic(IDC_BTN_SET_RESPONSE_TIMEOUT,
                       {{IDC_EDIT_RESPONSE_SEC, u"1"}, {IDC_EDIT_RESPONSE_USEC, u"250000"}});
        ClickInTraffic(IDC_BTN_SET_BYTE_TIMEOUT,
                       {{IDC_EDIT_BYTE_SEC, u"0"}, {IDC_EDIT_BYTE_USEC, u"750000"}});
    }

    // A start address the window refuses untried, one beyond the slave's table, for which it
    // answers with an exception, and a timeout field holding no timeout.
    void Refusals() {
        ReadRegisters(70000, 2);
        ReadRegisters(510, 5);
        ClickInTraffic(IDC_BTN_SET_RESPONSE_TIMEOUT,
                       {{IDC_EDIT_RESPONSE_SEC, u"x"}, {IDC_EDIT_RESPONSE_USEC, u"0"}});
    }

    void CloseAndFree() {
        Click(IDC_BTN_CLOSE);
        Click(IDC_BTN_FREE);
        Click(IDC_BTN_FREE);
    }

    // The traffic window's copy of its rows by one of its buttons: every row, or the rows from
    // first to last selected by the keys a person would press.
    std::string CopiedBy(int button, std::optional<std::pair<int, int>> rows = std::nullopt) {
        using back_end_input::Held;
        using back_end_input::Key;
        EXPECT_TRUE(back_end_input::RunEventsUntil(
            [this] { return MasterShellInspector::Traffic(this->dialog_).ShowsEveryCall(); }));
        NativeWindow* list = traffic_.Control(IDC_LIST_TRAFFIC);
        if (rows) {
            back_end_input::Press(list, Key::Home);
            for (int row = 0; row < rows->first; ++row) back_end_input::Press(list, Key::Down);
            for (int row = rows->first; row < rows->second; ++row) {
                back_end_input::Press(list, Key::Down, Held::Shift);
            }
        }
        traffic_.Click(button);
        return CopiedText();
    }

    // The clipboard's text, its lines ending in "\n", as UTF-8.
    static std::string CopiedText() {
        std::u16string text = back_end_input::ClipboardText();
        std::erase(text, u'\r');
        return Utf8FromUtf16(text);
    }

    // The session's rows as the window copies them as a program, built.
    std::unique_ptr<CProgram> BuildSessionProgram(
        std::optional<std::pair<int, int>> rows = std::nullopt) {
        const std::string source = CopiedBy(IDC_BTN_COPY_PROGRAM, rows);
        auto program = std::make_unique<CProgram>(source);
        EXPECT_TRUE(program->Built()) << program->Diagnostics() << "\n" << source;
        return program;
    }

    // Runs the program built from the session against the slave behind tap now, which is to
    // be in the state the session's slave started in.
    void ExpectProgramMakesTheSessionAgain(const CProgram& program,
                                           const std::vector<std::uint8_t>& sessionSent,
                                           WireTap& tap, bool tcp) {
        ExpectProgramShows(program, transcript_);
        const std::vector<std::uint8_t> sent = tap.TakeSent();
        EXPECT_FALSE(sent.empty());
        if (tcp) {
            EXPECT_EQ(WithoutTransactionIds(sent), WithoutTransactionIds(sessionSent));
        } else {
            EXPECT_EQ(sent, sessionSent);
        }
    }

    void ExpectProgramShows(const CProgram& program, const std::string& shown) {
        ASSERT_TRUE(program.Built());
        const ProgramRun run = program.Run();
        EXPECT_EQ(run.out, shown);
        EXPECT_EQ(run.err, "");
        EXPECT_EQ(run.exitCode, 0);
    }

    // Runs the mbpoll command of the session's row `row` and gives back what it printed.
    std::string MbpollOutput(std::size_t row) {
        const int selected = static_cast<int>(row);
        std::string command = CopiedBy(IDC_BTN_COPY_MBPOLL, std::pair{selected, selected});
        EXPECT_EQ(command.rfind("mbpoll ", 0), 0u) << command;
        command.pop_back();  // its line end
        const std::string output =
            (std::filesystem::temp_directory_path() / ("mbpoll-" + std::to_string(getpid())))
                .string();
        EXPECT_EQ(std::system((command + " >" + output + " 2>&1").c_str()), 0) << command;
        std::ifstream file(output);
        std::string printed{std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
        std::filesystem::remove(output);
        return printed;
    }

    // The values the mbpoll command of the session's row `row` read, written as the window's
    // data field writes registers.
    std::string MbpollRegisters(std::size_t row) {
        std::istringstream lines(MbpollOutput(row));
        std::string values;
        // "[reference]: \t0xHHHH", one value a line.
        for (std::string line; std::getline(lines, line);) {
            const std::size_t hex = line.find("0x");
            if (line.rfind("[", 0) != 0 || hex == std::string::npos) continue;
            for (char c : line.substr(hex + 2, 4)) values += static_cast<char>(std::tolower(c));
            values += ' ';
        }
        return values;
    }

    // The registers the session's row `row` read, as the window's data field showed them.
    std::string ShownRegisters(std::size_t row) const {
        const std::vector<std::uint16_t>& registers = keeper_.records.at(row).readRegisters;
        WCHAR text[kDataTextCapacity];
        FormatReadValues(text, kDataTextCapacity, registers.data(),
                         static_cast<int>(registers.size()), kRegisterDigits);
        std::string shown;
        for (const WCHAR* c = text; *c != 0; ++c) shown += static_cast<char>(*c);
        return shown;
    }

    // The index of the last row of function in the session.
    std::size_t LastRowOf(LibraryFunction function) const {
        std::size_t row = keeper_.records.size();
        for (std::size_t i = 0; i < keeper_.records.size(); ++i) {
            if (keeper_.records[i].function == function) row = i;
        }
        return row;
    }

    RecordKeeper keeper_;
    ControlDriver traffic_{MasterShellInspector::Traffic(this->dialog_)};
    ControlDriver more_{MasterShellInspector::MoreCalls(this->dialog_)};
    std::string transcript_;  // what the windows showed, as the program is to print it

private:
    // One click's lines; each click is one call, one row.
    void Show(const std::u16string& text) {
        std::string shown;
        for (const char16_t c : text) shown += static_cast<char>(c);
        transcript_ += shown;
        shownByRow_.push_back(shown);
    }

    std::vector<std::string> shownByRow_;
};
