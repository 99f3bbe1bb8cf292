#pragma once

// One row of the traffic list: a click of the master window, as text on one line.

#include <chrono>
#include <string>

#include "TrafficWords.h"
#include "WireTrace.h"
#include "platform/crt/WideText.h"
#include "platform/sys/LocalTime.h"

struct TrafficRecord {
    LocalTime started;
    const char* function = "";
    std::chrono::microseconds duration{};
    const WCHAR* status = u"";  // the master window's status line
    WireFrames frames;
    int headerLength = 0;  // see DecodeExchange
};

// "hh:mm:ss.mmm  function  d.ddd ms  status  decoded  sent XX ..  received XX ..", the frames in
// hexadecimal as they went over the wire, the words in the build's language.
std::u16string TrafficRow(const TrafficRecord& record, const TrafficWords& words);

// Bytes as uppercase hexadecimal pairs with a blank between them.
std::string HexBytes(const std::vector<std::uint8_t>& bytes);
