#pragma once

// Serial ports of the test's own in the registry list the system keeps of them
// (HKLM\HARDWARE\DEVICEMAP\SERIALCOMM), written for the fixture's lifetime and removed after,
// beside whatever Wine lists there itself.

#include <string>
#include <vector>

// A text value names a port; a value of any other type names none.
enum class SerialCommType { Text, UnterminatedText, TextList, ExpandableText };

struct SerialCommValue {
    std::wstring device;  // the value's name: a device path
    std::wstring data;
    SerialCommType type = SerialCommType::Text;
};

class FakeSerialComm {
public:
    explicit FakeSerialComm(std::vector<SerialCommValue> values);
    ~FakeSerialComm();
    FakeSerialComm(const FakeSerialComm&) = delete;
    FakeSerialComm& operator=(const FakeSerialComm&) = delete;

    bool Written() const { return written_; }

private:
    std::vector<SerialCommValue> values_;
    bool written_ = true;
};
