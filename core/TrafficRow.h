#pragma once

// One row of the traffic list: a library call, cell by cell.

#include <string>
#include <vector>

#include "CallRecord.h"
#include "TrafficWords.h"
#include "WireTrace.h"

// The cells of a call's row, in the list's column order: its time ("hh:mm:ss.mmm"), the
// function, its arguments, the duration ("d.ddd ms"), the status line without its line end, the
// exchange decoded, and the request and the response in hexadecimal as they went over the wire
// (taken from the library's trace of the call; headerLength as DecodeExchange takes it). A cell
// is empty where the call has nothing of it; the words are in the build's language.
inline constexpr std::size_t kTrafficColumns = 8;
std::vector<std::u16string> TrafficCells(const CallRecord& record, const WireFrames& frames,
                                         int headerLength, const TrafficWords& words);

// "hh:mm:ss.mmm".
std::u16string TimeText(const LocalTime& time);

// Bytes as uppercase hexadecimal pairs with a blank between them.
std::string HexBytes(const std::vector<std::uint8_t>& bytes);
