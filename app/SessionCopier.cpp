#include "SessionCopier.h"

#include "core/AsciiText.h"
#include "core/MbpollCommands.h"
#include "platform/crt/Utf8.h"
#include "platform/sys/SavedFile.h"
#include "platform/ui/FileDialog.h"

namespace {

constexpr WCHAR kProgramExtension[] = u"c";
constexpr WCHAR kProgramSuffix[] = u".c";
constexpr WCHAR kProposedName[] = u"session.c";
constexpr WCHAR kSaveFilter[] = u"C program (*.c)|*.c|Tab-separated rows (*.txt)|*.txt||";

// The rows' text as a file holds it: UTF-8, lines ending in "\n".
std::string FileText(std::u16string text) {
    std::erase(text, u'\r');
    return Utf8FromUtf16(text);
}

}  // namespace

// Once the list is full, the oldest call's place takes the newest, its buffers reused, so that a
// long repeat allocates nothing here and moves no record.
void SessionCopier::Keep(const CallRecord& record) {
    CallRecord* kept = nullptr;
    if (m_calls.size() < m_keptRows) {
        kept = &m_calls.emplace_back(record);
    } else {
        kept = &m_calls[m_oldest];
        *kept = record;
        m_oldest = (m_oldest + 1) % m_calls.size();
    }
    // What a read read is the list's to show; the program reads it again.
    kept->readBits.clear();
    kept->readRegisters.clear();
}

void SessionCopier::Clear() {
    m_calls.clear();
    m_oldest = 0;
}

std::vector<CallRecord> SessionCopier::InListOrder() const {
    std::vector<CallRecord> calls;
    calls.reserve(m_calls.size());
    const auto oldest = m_calls.begin() + static_cast<std::ptrdiff_t>(m_oldest);
    calls.insert(calls.end(), oldest, m_calls.end());
    calls.insert(calls.end(), m_calls.begin(), oldest);
    return calls;
}

std::vector<std::size_t> SessionCopier::Rows(std::span<const int> selected) const {
    std::vector<std::size_t> rows;
    for (const int row : selected) {
        if (row >= 0 && static_cast<std::size_t>(row) < m_calls.size()) rows.push_back(row);
    }
    if (selected.empty()) {
        for (std::size_t row = 0; row < m_calls.size(); ++row) rows.push_back(row);
    }
    return rows;
}

std::u16string SessionCopier::Program(std::span<const int> selected,
                                      const SessionFacts& facts) const {
    return WidenAscii(SessionProgram(InListOrder(), Rows(selected), facts));
}

std::u16string SessionCopier::MbpollCommands(std::span<const int> selected) const {
    return WidenAscii(::MbpollCommands(InListOrder(), Rows(selected)));
}

BOOL SessionCopier::Save(CWnd& owner, std::span<const int> selected, const SessionFacts& facts,
                         const std::u16string& rowsText) const {
    CFileDialog save(kProgramExtension, kProposedName, OFN_OVERWRITEPROMPT, kSaveFilter, &owner);
    if (save.DoModal() != IDOK) return FALSE;
    const std::u16string& path = save.GetPathName();
    const bool program = path.ends_with(kProgramSuffix);
    const std::string text =
        program ? SessionProgram(InListOrder(), Rows(selected), facts) : FileText(rowsText);
    return SaveWholeFile(path, text) ? TRUE : FALSE;
}
