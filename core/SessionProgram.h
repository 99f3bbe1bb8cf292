#pragma once

// A session's library calls as one self-contained C program for libmodbus that makes them
// again: the same calls in the same order with the same arguments, each followed by the status
// line the window showed for it (and a read by its values as the data field showed them).
// Repetitions of one repeat that follow one another become one loop that makes them as many times
// and as far apart; a call between two of them parts the loop around it. The program frees what
// it created and returns 0 when every call returned what it returned in the session, each
// repetition what that repetition returned, and 1 otherwise, naming on stderr each call that did
// not.

#include <cstddef>
#include <span>
#include <string>

#include "CallRecord.h"

// What the program's opening comment says of the session.
struct SessionFacts {
    std::string program;         // the program the calls were made in
    std::string date;            // the day they were made on, as the reader should see it
    std::string libraryVersion;  // of the libmodbus that made them
};

// The C source of the rows copied, which builds without a warning with
// cc -Wall -Wextra -Werror session.c $(pkg-config --cflags --libs libmodbus). session: every row
// of the list; rows: the indexes of the rows copied, in order. When the first of them was made on
// a context created before it, the program first sets that context up as the session did (its
// creation, and the slave, timeouts, connect and close made on it before), which the rows need.
std::string SessionProgram(std::span<const CallRecord> session, std::span<const std::size_t> rows,
                           const SessionFacts& facts);
// Every row of the session.
std::string SessionProgram(std::span<const CallRecord> session, const SessionFacts& facts);
