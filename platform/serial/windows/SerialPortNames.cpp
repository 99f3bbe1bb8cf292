#include "platform/serial/SerialPortNames.h"

#include <windows.h>

#include <algorithm>

namespace {
// COM3 before COM10: by the number after the letters.
int PortNumber(const std::u16string& name) {
    int number = 0;
    for (char16_t c : name) {
        if (c >= u'0' && c <= u'9') number = number * 10 + (c - u'0');
    }
    return number;
}
}  // namespace

// The system lists the serial ports it has now under HARDWARE\DEVICEMAP\SERIALCOMM.
std::vector<SerialPortName> ListSerialPorts() {
    std::vector<SerialPortName> ports;
    HKEY key = nullptr;
    if (RegOpenKeyExW(HKEY_LOCAL_MACHINE, L"HARDWARE\\DEVICEMAP\\SERIALCOMM", 0, KEY_READ, &key) !=
        ERROR_SUCCESS) {
        return ports;
    }
    for (DWORD index = 0;; ++index) {
        wchar_t valueName[256];
        DWORD nameLength = static_cast<DWORD>(std::size(valueName));
        wchar_t port[256];
        DWORD portBytes = sizeof port - sizeof(wchar_t);
        DWORD type = 0;
        const LSTATUS status = RegEnumValueW(key, index, valueName, &nameLength, nullptr, &type,
                                             reinterpret_cast<BYTE*>(port), &portBytes);
        if (status == ERROR_NO_MORE_ITEMS) break;
        if (status != ERROR_SUCCESS || type != REG_SZ) continue;
        port[portBytes / sizeof(wchar_t)] = 0;
        const std::wstring text(port);
        ports.push_back({std::u16string(text.begin(), text.end()), {}});
    }
    RegCloseKey(key);
    std::sort(ports.begin(), ports.end(), [](const SerialPortName& a, const SerialPortName& b) {
        return PortNumber(a.name) < PortNumber(b.name);
    });
    return ports;
}
