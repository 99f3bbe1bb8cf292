// The serial ports the system lists, read as Linetap's port field offers them: from the registry
// of the Wine prefix, with the test's own entries beside whatever Wine lists there itself.

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <string>

#include "FakeSerialComm.h"
#include "platform/serial/SerialPortNames.h"

namespace {

std::string Narrow(std::u16string_view text) {
    return std::string(text.begin(), text.end());
}

// The number of a COM port's name; other names come after every port.
unsigned ComNumber(const std::u16string& name) {
    if (name.size() < 4 || !name.starts_with(u"COM")) return UINT_MAX;
    return static_cast<unsigned>(std::stoul(Narrow(name.substr(3))));
}

TEST(SerialPortNames, TheSystemsPortsOnceEachInNumberOrder) {
    const FakeSerialComm ports({
        {L"\\Device\\MastersTest10", L"COM10"},
        {L"\\Device\\MastersTest3", L"COM3"},
        {L"\\Device\\MastersTest5", L"COM5"},
        {L"\\Device\\MastersTest12", L"COM12", SerialCommType::UnterminatedText},
        {L"\\Device\\MastersTestStale10", L"COM10"},
        {L"\\Device\\MastersTestLower3", L"com3"},
        {L"\\Device\\MastersTestEmpty", L""},
        {L"\\Device\\MastersTestList", L"COM77", SerialCommType::TextList},
        {L"\\Device\\MastersTestExpand", L"COM78", SerialCommType::ExpandableText},
    });
    ASSERT_TRUE(ports.Written());
    const std::vector<SerialPortName> listed = ListSerialPorts();
    std::vector<std::u16string> names;
    for (const SerialPortName& port : listed) {
        names.push_back(port.name);
        EXPECT_TRUE(port.target.empty()) << "the system names the ports themselves";
    }
    for (const char16_t* port : {u"COM3", u"COM5", u"COM10", u"COM12"}) {
        EXPECT_EQ(std::ranges::count(names, port), 1) << Narrow(port);
    }
    for (const char16_t* absent : {u"com3", u"", u"COM77", u"COM78"}) {
        EXPECT_EQ(std::ranges::count(names, absent), 0) << "a value that names no port to offer";
    }
    // Wine may list ports of its own; all of them keep to the order, COM3 before COM10.
    std::vector<unsigned> numbers;
    for (const std::u16string& name : names) numbers.push_back(ComNumber(name));
    EXPECT_TRUE(std::ranges::is_sorted(numbers));
    EXPECT_EQ(std::ranges::adjacent_find(numbers), numbers.end()) << "a port listed twice";
}

TEST(SerialPortNames, APortLeavesTheListWithItsEntry) {
    {
        const FakeSerialComm port({SerialCommValue{L"\\Device\\MastersTestGone", L"COM241"}});
        ASSERT_TRUE(port.Written());
        EXPECT_EQ(
            std::ranges::count(ListSerialPorts(), std::u16string(u"COM241"), &SerialPortName::name),
            1);
    }
    EXPECT_EQ(
        std::ranges::count(ListSerialPorts(), std::u16string(u"COM241"), &SerialPortName::name), 0);
}

}  // namespace
