#pragma once

// The frames of one call as libmodbus's debug trace shows them: every byte sent as "[%.2X]",
// every byte received as "<%.2X>", among lines of other text.

#include <cstdint>
#include <string_view>
#include <vector>

struct WireFrames {
    std::vector<std::uint8_t> sent;
    std::vector<std::uint8_t> received;
};

WireFrames ParseWireTrace(std::string_view trace);
