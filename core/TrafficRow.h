#pragma once

// One row of the traffic list: a click of the master window, as text on one line.

#include <string>

#include "CallRecord.h"
#include "TrafficWords.h"
#include "WireTrace.h"

// "hh:mm:ss.mmm  function  d.ddd ms  status  arguments  decoded  sent XX ..  received XX ..", the
// frames in hexadecimal as they went over the wire (taken from the library's trace of the call;
// headerLength as DecodeExchange takes it), the words in the build's language.
std::u16string TrafficRow(const CallRecord& record, const WireFrames& frames, int headerLength,
                          const TrafficWords& words);

// Bytes as uppercase hexadecimal pairs with a blank between them.
std::string HexBytes(const std::vector<std::uint8_t>& bytes);
