#pragma once

// A session's data calls, and an RTU slave's identity, as commands for mbpoll, the command-line
// Modbus master: one command a row that makes the row's call again on the row's link, with its
// slave, start reference, count, response timeout and the values written. mbpoll numbers
// references from 1, so a start address a is the reference a + 1. A row mbpoll cannot express
// gets a comment line instead that names the row and says why, so the whole text runs as a shell
// script.

#include <cstddef>
#include <span>
#include <string>

#include "CallRecord.h"

// session: every row of the list, in order; rows: the indexes of the rows to write. Each row's
// link, slave and timeout are those the calls before it in the session left.
std::string MbpollCommands(std::span<const CallRecord> session, std::span<const std::size_t> rows);
