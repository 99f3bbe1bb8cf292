#pragma once

// The frames of one call as libmodbus's debug trace shows them. The library prints a request as a
// line of "[%.2X]" tokens just before it sends it, then "Waiting for a confirmation..." only once
// it went out, then the reply's bytes as "<%.2X>" tokens at the start of the next line. Only
// those lines are read, so no other text the library prints (a device path among it) is taken
// for bytes.

#include <cstdint>
#include <string_view>
#include <vector>

struct WireFrames {
    std::vector<std::uint8_t> sent;  // the request as printed, whether or not it went out
    std::vector<std::uint8_t> received;
    bool requestSent = false;  // the library went on to wait for the reply
};

WireFrames ParseWireTrace(std::string_view trace);
