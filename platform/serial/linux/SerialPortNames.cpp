#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <charconv>
#include <climits>
#include <optional>
#include <string_view>
#include <utility>

#include "platform/serial/linux/SerialPortNamesIn.h"

namespace {

// The stable aliases udev makes, named after the adapter rather than the order it came in.
constexpr char kStableAliases[] = "/serial/by-id";

struct PortFamily {
    std::string_view prefix;
    // The kernel makes every ttyS it could have, whether or not a UART sits behind it.
    bool needsUart;
};
constexpr PortFamily kPortFamilies[] = {{"ttyUSB", false}, {"ttyACM", false}, {"ttyS", true}};

constexpr int kPortTypeUnknown = 0;  // the serial driver found no UART behind the port
constexpr int kPortTypeTextCapacity = 16;

// A file name is bytes; each becomes the character of the same value, which the port field
// turns back into the same byte.
std::u16string Widened(std::string_view bytes) {
    std::u16string text;
    text.reserve(bytes.size());
    for (const char byte : bytes) text.push_back(static_cast<unsigned char>(byte));
    return text;
}

std::vector<std::string> EntryNames(const std::string& directory) {
    std::vector<std::string> names;
    DIR* folder = opendir(directory.c_str());
    if (folder == nullptr) return names;
    while (const dirent* entry = readdir(folder)) {
        if (entry->d_name[0] != '.') names.emplace_back(entry->d_name);
    }
    closedir(folder);
    return names;
}

// Follows links, so an alias whose port has gone is no port either.
bool IsCharacterDevice(const std::string& path) {
    struct stat info {};
    return stat(path.c_str(), &info) == 0 && S_ISCHR(info.st_mode);
}

// The number after the family's prefix; none when anything but digits follows it.
std::optional<unsigned> PortNumber(std::string_view name, std::string_view prefix) {
    if (!name.starts_with(prefix) || name.size() == prefix.size()) return std::nullopt;
    const std::string_view digits = name.substr(prefix.size());
    unsigned number = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), number);
    if (error != std::errc{} || end != digits.data() + digits.size()) return std::nullopt;
    return number;
}

// The port type the serial driver reports, read from the kernel's attributes of the port: the
// port itself is never opened, since an open raises its modem lines and can wait for as long
// as another program takes to close it.
bool HasUart(const LinuxDevicePlaces& places, const std::string& name) {
    const std::string path = places.ttyClass + "/" + name + "/type";
    const int file = open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (file < 0) return false;
    std::array<char, kPortTypeTextCapacity> text{};
    const ssize_t length = read(file, text.data(), text.size());
    close(file);
    int type = kPortTypeUnknown;
    if (length > 0) std::from_chars(text.data(), text.data() + length, type);
    return type != kPortTypeUnknown;
}

void AddStableAliases(const LinuxDevicePlaces& places, std::vector<SerialPortName>& ports) {
    const std::string folder = places.devices + kStableAliases;
    std::vector<std::string> names = EntryNames(folder);
    std::ranges::sort(names);
    for (const std::string& name : names) {
        const std::string path = folder + "/" + name;
        std::array<char, PATH_MAX> link{};
        const ssize_t length = readlink(path.c_str(), link.data(), link.size());
        if (length <= 0 || !IsCharacterDevice(path)) continue;
        const std::string_view target(link.data(), static_cast<std::size_t>(length));
        ports.push_back({Widened(path), Widened(target.substr(target.rfind('/') + 1))});
    }
}

void AddPorts(const LinuxDevicePlaces& places, std::vector<SerialPortName>& ports) {
    const std::vector<std::string> names = EntryNames(places.devices);
    for (const PortFamily& family : kPortFamilies) {
        std::vector<std::pair<unsigned, const std::string*>> members;
        for (const std::string& name : names) {
            if (const auto number = PortNumber(name, family.prefix)) {
                members.emplace_back(*number, &name);
            }
        }
        std::ranges::sort(members);
        for (const auto& [number, name] : members) {
            if (!IsCharacterDevice(places.devices + "/" + *name)) continue;
            if (family.needsUart && !HasUart(places, *name)) continue;
            ports.push_back({Widened(*name), {}});
        }
    }
}

}  // namespace

std::vector<SerialPortName> ListSerialPortsIn(const LinuxDevicePlaces& places) {
    std::vector<SerialPortName> ports;
    AddStableAliases(places, ports);
    AddPorts(places, ports);
    return ports;
}

std::vector<SerialPortName> ListSerialPorts() {
    return ListSerialPortsIn({});
}
