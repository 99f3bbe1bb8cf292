#pragma once

// The calls behind the traffic list's rows, kept as their records so that the rows can be copied
// out as what they did: a C program for libmodbus that makes the calls again, mbpoll commands, or
// either saved to a file the user names. It keeps what the list keeps: the oldest go as new ones
// come beyond the list's row limit.

#include <cstddef>
#include <span>
#include <string>
#include <vector>

#include "core/CallRecord.h"
#include "core/SessionProgram.h"
#include "platform/ui/Wnd.h"

class SessionCopier {
public:
    explicit SessionCopier(std::size_t keptRows) : m_keptRows(keptRows) {}

    // The call of a row the list shows from now on, below the others.
    void Keep(const CallRecord& record);
    void Clear();

    // selected: the list's selected rows, first to last; every row when none is.
    std::u16string Program(std::span<const int> selected, const SessionFacts& facts) const;
    std::u16string MbpollCommands(std::span<const int> selected) const;

    // Asks the platform's save dialog for a file, and writes there the program of the rows when
    // its name ends in ".c", else rowsText (the rows as tab-separated text); FALSE when nothing
    // was written.
    BOOL Save(CWnd& owner, std::span<const int> selected, const SessionFacts& facts,
              const std::u16string& rowsText) const;

private:
    std::vector<std::size_t> Rows(std::span<const int> selected) const;
    // The calls kept, oldest first, as the list shows them.
    std::vector<CallRecord> InListOrder() const;

    const std::size_t m_keptRows;
    // The list's calls as a ring: from m_oldest to the end, then from the start.
    std::vector<CallRecord> m_calls;
    std::size_t m_oldest = 0;
};
