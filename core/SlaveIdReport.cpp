/*
 * Lays out a slave ID answer as display text: the whole answer in hexadecimal, and its first byte,
 * second byte and remainder each in a field of their own. Each field is filled only if the bytes
 * taken reach it, so a short answer leaves the later ones empty.
 */
#include "SlaveIdReport.h"

#include "AsciiText.h"
#include "ReadDisplay.h"

namespace {

constexpr std::size_t kSlaveIdAt = 0;
constexpr std::size_t kRunIndicatorAt = 1;
constexpr std::size_t kAdditionalDataAt = 2;
constexpr std::uint8_t kRunIndicatorOff = 0x00;
constexpr std::uint8_t kRunIndicatorOn = 0xFF;
constexpr char16_t kCut[] = u"…";

std::u16string Hex(std::span<const std::uint8_t> bytes) {
    return ReadDisplayText(bytes, kByteDigits);
}

// One byte's two digits, without the read display's blank after them.
std::u16string ByteHex(std::uint8_t byte) {
    std::u16string text = Hex(std::span(&byte, 1));
    // Hex writes a blank after the byte, so the text is never empty here.
    text.pop_back();
    return text;
}

std::u16string RunIndicator(std::uint8_t status) {
    std::u16string text = ByteHex(status);
    if (status == kRunIndicatorOn) AppendAscii(text, " ON");
    if (status == kRunIndicatorOff) AppendAscii(text, " OFF");
    return text;
}

std::u16string AsText(std::span<const std::uint8_t> bytes) {
    std::u16string text;
    for (std::uint8_t byte : bytes) {
        text += byte >= 0x20 && byte < 0x7F ? static_cast<char16_t>(byte) : u'.';
    }
    return text;
}

}  // namespace

SlaveIdReport FormatSlaveIdReport(std::span<const std::uint8_t> taken, int reported) {
    SlaveIdReport report;
    report.bytes = Hex(taken);
    if (taken.size() > kSlaveIdAt) report.slaveId = ByteHex(taken[kSlaveIdAt]);
    if (taken.size() > kRunIndicatorAt) report.runIndicator = RunIndicator(taken[kRunIndicatorAt]);
    if (taken.size() > kAdditionalDataAt) {
        report.additionalData = AsText(taken.subspan(kAdditionalDataAt));
    }
    // The cast keeps the comparison signed: a return value of -1 would otherwise become a huge
    // count and mark a failed call as cut.
    if (reported > static_cast<int>(taken.size())) {
        report.bytes += kCut;
        // With two bytes taken of five reported, the additional data is "…" alone; with one taken,
        // the cut shows only in the bytes.
        if (taken.size() >= kAdditionalDataAt) report.additionalData += kCut;
    }
    return report;
}
