// The serial ports offered for the port field, over a folder that stands in for /dev: links to
// pseudo-terminals play the ports, plain files and broken links must never be offered.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/serial/linux/SerialPortNamesIn.h"
#include "support/DeviceFolder.h"

namespace {

constexpr int kPortType16550A = 4;
constexpr int kPortTypeUnknown = 0;

// One expected entry in plain bytes. The defaulted comparison lets a whole list be checked at
// once, order included.
struct Offered {
    std::string name;  // relative to the device folder where it is a path there
    std::string target;
    bool operator==(const Offered&) const = default;
};

// GoogleTest finds this by its name and prints entries with it when a comparison fails; the arrow
// is left out where there is no target.
void PrintTo(const Offered& offered, std::ostream* os) {
    *os << offered.name << (offered.target.empty() ? "" : " -> " + offered.target);
}

// Keeps the low byte of each character. That loses nothing for names widened byte by byte: 0xE9
// becomes U+00E9 and comes back as 0xE9.
std::string Narrowed(const std::u16string& text) {
    std::string bytes;
    for (const char16_t character : text) bytes.push_back(static_cast<char>(character));
    return bytes;
}

struct EnumerationCase {
    const char* name;
    std::function<void(DeviceFolder&)> arrange;
    std::vector<Offered> expected;
};

class SerialPortNamesLinuxTest : public testing::TestWithParam<EnumerationCase> {};

TEST_P(SerialPortNamesLinuxTest, OffersTheSerialPortsThatAreThere) {
    DeviceFolder folder;
    GetParam().arrange(folder);
    // Aliases are listed with their full path, which depends on where the test folder lies.
    // Removing this prefix lets the table name them relative to it; plain names such as ttyUSB2 do
    // not start with it and stay as they are.
    const std::string aliasFolder = folder.Path("");
    std::vector<Offered> offered;
    for (const SerialPortName& port : ListSerialPortsIn(folder.Places())) {
        std::string name = Narrowed(port.name);
        if (name.starts_with(aliasFolder)) name.erase(0, aliasFolder.size());
        offered.push_back({name, Narrowed(port.target)});
    }
    EXPECT_EQ(offered, GetParam().expected);
}

// Expected lists are in order: aliases sorted by name, then the ttyUSB, ttyACM and ttyS families,
// with numbers compared as numbers, so ttyUSB2 comes before ttyUSB10.
const EnumerationCase kEnumerationCases[] = {
    {"StableAliasesFirstThenEachFamilyByNumber",
     [](DeviceFolder& f) {
         // The ports and links are added out of order, so the expected order cannot come from the
         // order of creation.
         f.AddPseudoTerminal("ttyS1");
         f.SetPortType("ttyS1", kPortType16550A);
         f.AddPseudoTerminal("ttyACM0");
         f.AddPseudoTerminal("ttyUSB10");
         f.AddPseudoTerminal("ttyUSB2");
         // A relative link is resolved from the folder it lies in, so ../../ climbs from
         // serial/by-id to the device folder.
         f.AddLink("serial/by-id/usb-Maker_B-if00-port0", "../../ttyUSB10");
         f.AddLink("serial/by-id/usb-Maker_A-if00", "../../ttyACM0");
     },
     {{"serial/by-id/usb-Maker_A-if00", "ttyACM0"},
      {"serial/by-id/usb-Maker_B-if00-port0", "ttyUSB10"},
      {"ttyUSB2", ""},
      {"ttyUSB10", ""},
      {"ttyACM0", ""},
      {"ttyS1", ""}}},
    {"PlainFilesAndBrokenLinksAreNoPorts",
     [](DeviceFolder& f) {
         // The name alone is not enough: a plain file, a link to one and a link to nothing are
         // left out, both as ports and as aliases.
         f.AddPlainFile("ttyUSB0");
         f.AddLink("ttyUSB1", "ttyUSB0");
         f.AddLink("ttyACM0", "nowhere");
         f.AddPlainFile("serial/by-id/usb-File-if00");
         f.AddLink("serial/by-id/usb-Gone-if00", "../../ttyUSB7");
         f.AddLink("serial/by-id/usb-File-if01", "../../ttyUSB0");
         f.AddPseudoTerminal("ttyUSB3");
     },
     {{"ttyUSB3", ""}}},
    {"OnlyTheTtySPortsWhoseDriverFoundAUart",
     [](DeviceFolder& f) {
         // ttyS0 has the unknown type and ttyS1 is given none, so ttyS2 alone is offered.
         for (const char* port : {"ttyS0", "ttyS1", "ttyS2"}) f.AddPseudoTerminal(port);
         f.SetPortType("ttyS0", kPortTypeUnknown);
         f.SetPortType("ttyS2", kPortType16550A);
     },
     {{"ttyS2", ""}}},
    {"OtherNamesAreNotSerialPorts",
     [](DeviceFolder& f) {
         // These are real pseudo-terminals, so the name is what rules them out: no number, text
         // after it, a letter or sign before it, or a number too large for 32 bits.
         for (const char* name : {"console", "tty0", "ttyUSB", "ttyUSB0.lock", "ttyUSBx1",
                                  "ttyACM-1", "ttyS+1", "ttyUSB99999999999"}) {
             f.AddPseudoTerminal(name);
         }
     },
     {}},
    {"AnAliasNamedInBytesBeyondAsciiKeepsEachByte",
     [](DeviceFolder& f) {
         f.AddPseudoTerminal("ttyUSB0");
         // The hyphen ends the \xE9 escape. A lone 0xE9 is not valid UTF-8, so decoding the name
         // as such would not keep the byte.
         f.AddLink("serial/by-id/usb-Caf\xE9-if00", "../../ttyUSB0");
     },
     {{"serial/by-id/usb-Caf\xE9-if00", "ttyUSB0"}, {"ttyUSB0", ""}}},
};

INSTANTIATE_TEST_SUITE_P(Devices, SerialPortNamesLinuxTest, testing::ValuesIn(kEnumerationCases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
