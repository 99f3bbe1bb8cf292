#include "platform/serial/SerialPortNames.h"

#include <windows.h>

#include <algorithm>
#include <climits>
#include <optional>
#include <string_view>
#include <tuple>

namespace {

constexpr std::size_t kNameCapacity = 256;  // a value name, and a port name with its terminator

// Windows takes a device name in any case: com5 is COM5.
char16_t Upper(char16_t c) {
    return c >= u'a' && c <= u'z' ? static_cast<char16_t>(c - u'a' + u'A') : c;
}

std::u16string Uppercase(std::u16string_view name) {
    std::u16string upper(name);
    std::ranges::transform(upper, upper.begin(), Upper);
    return upper;
}

// The number of a COM port's name; none for any other name.
std::optional<unsigned> ComNumber(std::u16string_view upperName) {
    constexpr std::u16string_view kPrefix = u"COM";
    constexpr std::size_t kMostDigits = 9;  // far above COM256, and within an unsigned
    if (!upperName.starts_with(kPrefix)) return std::nullopt;
    const std::u16string_view digits = upperName.substr(kPrefix.size());
    if (digits.empty() || digits.size() > kMostDigits) return std::nullopt;
    unsigned number = 0;
    for (const char16_t c : digits) {
        if (c < u'0' || c > u'9') return std::nullopt;
        number = number * 10 + static_cast<unsigned>(c - u'0');
    }
    return number;
}

// COM3 before COM10: the COM ports by number, then any other name as written.
auto OrderKey(const std::u16string& name) {
    const std::u16string upper = Uppercase(name);
    return std::tuple(ComNumber(upper).value_or(UINT_MAX), upper, name);
}

// The port names, the data of the key's text values; the value names are the devices
// (\Device\Serial0) and of no use to a person.
std::vector<std::u16string> ValueTexts(HKEY key) {
    std::vector<std::u16string> texts;
    for (DWORD index = 0;; ++index) {
        wchar_t valueName[kNameCapacity];
        DWORD nameLength = static_cast<DWORD>(std::size(valueName));
        wchar_t text[kNameCapacity];
        DWORD textBytes = sizeof text - sizeof(wchar_t);
        DWORD type = 0;
        const LSTATUS status = RegEnumValueW(key, index, valueName, &nameLength, nullptr, &type,
                                             reinterpret_cast<BYTE*>(text), &textBytes);
        if (status == ERROR_NO_MORE_ITEMS) break;
        // A value too long for the buffers names no port anyone types.
        if (status != ERROR_SUCCESS || type != REG_SZ) continue;
        // The stored text need not end in a terminator; it ends at the first one it holds.
        text[textBytes / sizeof(wchar_t)] = 0;
        const std::u16string port(reinterpret_cast<const char16_t*>(text));
        if (!port.empty()) texts.push_back(port);
    }
    return texts;
}

}  // namespace

// The system lists the serial ports it has now under HARDWARE\DEVICEMAP\SERIALCOMM; a port may
// stand there twice (a stale entry of a removed driver), and is offered once.
std::vector<SerialPortName> ListSerialPorts() {
    HKEY key = nullptr;
    if (RegOpenKeyExW(HKEY_LOCAL_MACHINE, L"HARDWARE\\DEVICEMAP\\SERIALCOMM", 0, KEY_READ, &key) !=
        ERROR_SUCCESS) {
        return {};
    }
    std::vector<std::u16string> names = ValueTexts(key);
    RegCloseKey(key);
    std::ranges::sort(names, {}, OrderKey);
    const auto repeats = std::ranges::unique(names, {}, Uppercase);
    names.erase(repeats.begin(), repeats.end());
    std::vector<SerialPortName> ports;
    ports.reserve(names.size());
    for (std::u16string& name : names) ports.push_back({std::move(name), {}});
    return ports;
}
