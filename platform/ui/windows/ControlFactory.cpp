#include "ControlFactory.h"

#include "Win32Bridge.h"

namespace {

constexpr wchar_t kNetAddressClass[] = L"msctls_netaddress";

}  // namespace

// Windows without the network address control (Wine has none) get a plain edit control of the
// same place and style in its stead: the edit class under the control's name.
void EnsureNetAddressClass() {
    static bool checked = false;
    if (checked) return;
    checked = true;
    using InitFunction = BOOL(WINAPI*)();
    if (HMODULE shell = LoadLibraryW(L"shell32.dll")) {
        auto init = reinterpret_cast<InitFunction>(
            reinterpret_cast<void*>(GetProcAddress(shell, "InitNetworkAddressControl")));
        if (init != nullptr && init()) return;
    }
    WNDCLASSEXW edit{};
    edit.cbSize = sizeof edit;
    if (GetClassInfoExW(nullptr, kNetAddressClass, &edit)) return;
    if (!GetClassInfoExW(nullptr, L"Edit", &edit)) return;
    edit.hInstance = GetModuleHandleW(nullptr);
    edit.lpszClassName = kNetAddressClass;
    edit.style &= ~CS_GLOBALCLASS;
    RegisterClassExW(&edit);
}
