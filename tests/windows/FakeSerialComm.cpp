/*
 * Puts the given values into the registry's serial port list on construction and deletes them by
 * name on destruction. Each end opens the key anew, and values_ carries the names from one to the
 * other. Written() turns false if the key cannot be opened or a value cannot be set.
 */
#include "FakeSerialComm.h"

#include <windows.h>

namespace {

constexpr wchar_t kSerialComm[] = L"HARDWARE\\DEVICEMAP\\SERIALCOMM";

// The key lives under a volatile one, which takes only volatile keys below it.
HKEY OpenSerialComm() {
    HKEY key = nullptr;
    // This call opens the key if it exists and creates it otherwise. The right to set values also
    // covers deleting them.
    return RegCreateKeyExW(HKEY_LOCAL_MACHINE, kSerialComm, 0, nullptr, REG_OPTION_VOLATILE,
                           KEY_SET_VALUE, nullptr, &key, nullptr) == ERROR_SUCCESS
               ? key
               : nullptr;
}

struct StoredType {
    DWORD type;
    std::size_t terminators;  // a list of texts ends in a second one
};

StoredType Stored(SerialCommType type) {
    switch (type) {
        case SerialCommType::UnterminatedText:
            return {REG_SZ, 0};
        case SerialCommType::TextList:
            return {REG_MULTI_SZ, 2};
        case SerialCommType::ExpandableText:
            return {REG_EXPAND_SZ, 1};
        case SerialCommType::Text:
            break;
    }
    return {REG_SZ, 1};
}

}  // namespace

FakeSerialComm::FakeSerialComm(std::vector<SerialCommValue> values) : values_(std::move(values)) {
    const HKEY key = OpenSerialComm();
    if (key == nullptr) {
        written_ = false;
        return;
    }
    for (const SerialCommValue& value : values_) {
        const auto [type, terminators] = Stored(value.type);
        // The size is in bytes and decides which terminators are stored: "COM5" takes 10 bytes as
        // Text, 8 as UnterminatedText and 12 as TextList.
        const auto bytes = static_cast<DWORD>((value.data.size() + terminators) * sizeof(wchar_t));
        const std::wstring data = value.data + L'\0';  // and c_str's own: two terminators
        // After the first failure the && skips the remaining writes.
        written_ = written_ && RegSetValueExW(key, value.device.c_str(), 0, type,
                                              reinterpret_cast<const BYTE*>(data.c_str()),
                                              bytes) == ERROR_SUCCESS;
    }
    RegCloseKey(key);
}

FakeSerialComm::~FakeSerialComm() {
    const HKEY key = OpenSerialComm();
    if (key == nullptr) return;
    for (const SerialCommValue& value : values_) RegDeleteValueW(key, value.device.c_str());
    RegCloseKey(key);
}
