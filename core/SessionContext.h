#pragma once

// Which context a row of a session was made on, told from the rows before it: the window makes
// every call on the context its latest creation made, until a free lets it go.

#include <cstddef>
#include <optional>
#include <span>

#include "CallRecord.h"

// The row whose creation made the context row's call was made on; none when the rows before it
// hold no such creation, or a free came after it.
std::optional<std::size_t> CreationOfRow(std::span<const CallRecord> session, std::size_t row);
