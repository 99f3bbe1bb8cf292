// The values text of any read, of registers or bits, at any address a read can start at: every
// line whole (nothing cut by a buffer), each ending in "\r\n", as many as the read's values make.

#include <cstdlib>
#include <string>
#include <vector>

#include "FuzzInput.h"
#include "core/ReadValues.h"
#include "tests/core/TestTrafficWords.h"

namespace {

constexpr std::size_t kMostRegisters = 125;  // a read's most, FC3 and FC4
constexpr std::size_t kMostBits = 2000;      // FC1 and FC2

std::vector<std::u16string> Lines(const std::u16string& text) {
    std::vector<std::u16string> lines;
    std::size_t start = 0;
    for (std::size_t end = text.find(u"\r\n"); end != std::u16string::npos;
         end = text.find(u"\r\n", start)) {
        lines.push_back(text.substr(start, end - start));
        start = end + 2;
    }
    if (start != text.size()) std::abort();  // a line without its end
    return lines;
}

bool EndsWithBinary(const std::u16string& line) {
    constexpr std::size_t kDigits = 16;
    if (line.size() < kDigits) return false;
    for (std::size_t i = line.size() - kDigits; i < line.size(); ++i) {
        if (line[i] != u'0' && line[i] != u'1') return false;
    }
    return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    FuzzInput input(data, size);
    const std::uint8_t shape = input.Byte();
    const auto table = static_cast<ReadTable>(shape & 3);
    const int address = (input.Byte() << 8 | input.Byte());
    if ((shape & 4) != 0) {
        std::vector<std::uint8_t> bits(input.Byte() << 8 | input.Byte());
        bits.resize(bits.size() % (kMostBits + 1));
        for (std::uint8_t& bit : bits) bit = input.Byte();
        const std::vector<std::u16string> lines =
            Lines(FormatBitValues(table, address, bits, kEnglish));
        if (lines.size() != 1 + bits.size()) std::abort();
        for (std::size_t i = 1; i < lines.size(); ++i) {
            if (!lines[i].ends_with(bits[i - 1] != 0 ? u": 1" : u": 0")) std::abort();
        }
        return 0;
    }
    std::vector<std::uint16_t> registers(input.Byte() % (kMostRegisters + 1));
    for (std::uint16_t& value : registers) value = static_cast<std::uint16_t>(input.Int32());
    const std::vector<std::u16string> lines =
        Lines(FormatRegisterValues(table, address, registers, kEnglish));
    const std::size_t n = registers.size();
    if (lines.size() != 1 + n + n / 2 + n / 4 + 1) std::abort();
    for (std::size_t i = 1; i <= n; ++i) {
        if (!EndsWithBinary(lines[i])) std::abort();
    }
    for (std::size_t i = n + 1; i < lines.size() - 1; ++i) {
        if (lines[i].find(u"  DCBA ") == std::u16string::npos) std::abort();
    }
    if (lines.back().size() != kEnglish.asciiLead.size() + 1 + 2 * n) std::abort();
    return 0;
}
