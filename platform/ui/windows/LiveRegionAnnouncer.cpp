#include "BackEnd.h"

// clang-format off
#include <oleacc.h>
#include <uiautomationcore.h>
#include "Win32Bridge.h"
// clang-format on

namespace {

// The window property that marks a live region.
constexpr wchar_t kLiveRegionProperty[] = L"LiveRegion";

// UI Automation's LiveSetting property and its value Polite: a screen reader speaks the change
// once it has finished what it is saying.
constexpr GUID kLiveSettingProperty = {
    0xc12bcd8e, 0x2a8e, 0x4950, {0x8a, 0xe7, 0x36, 0x25, 0x11, 0x1d, 0x58, 0xeb}};
constexpr LONG kPolite = 1;

// UiaRaiseNotificationEvent's kind ActionCompleted and processing All: the text is queued behind
// whatever is being said, and none is dropped.
constexpr int kActionCompleted = 2;
constexpr int kProcessAll = 2;

using HostProviderFromHwnd = HRESULT(WINAPI*)(HWND, IRawElementProviderSimple**);
using RaiseNotificationEvent = HRESULT(WINAPI*)(IRawElementProviderSimple*, int, int, BSTR, BSTR);

// A UI Automation notification carrying the text, which Narrator and NVDA speak wherever the
// focus is. Windows has it from version 1709 on; on a system without it nothing is raised.
void RaiseTextNotification(HWND control, const wchar_t* text) {
    HMODULE automation = GetModuleHandleW(L"uiautomationcore.dll");
    if (automation == nullptr) automation = LoadLibraryW(L"uiautomationcore.dll");
    if (automation == nullptr) return;
    const auto hostProvider = reinterpret_cast<HostProviderFromHwnd>(
        reinterpret_cast<void*>(GetProcAddress(automation, "UiaHostProviderFromHwnd")));
    const auto raise = reinterpret_cast<RaiseNotificationEvent>(
        reinterpret_cast<void*>(GetProcAddress(automation, "UiaRaiseNotificationEvent")));
    if (hostProvider == nullptr || raise == nullptr) return;
    IRawElementProviderSimple* provider = nullptr;
    if (FAILED(hostProvider(control, &provider)) || provider == nullptr) return;
    BSTR displayString = SysAllocString(text);
    BSTR activity = SysAllocString(L"Status");
    raise(provider, kActionCompleted, kProcessAll, displayString, activity);
    SysFreeString(activity);
    SysFreeString(displayString);
    provider->Release();
}

}  // namespace

namespace backend {

void MarkLiveRegion(NativeWindow* window) {
    const HWND control = Hwnd(window);
    SetPropW(control, kLiveRegionProperty, reinterpret_cast<HANDLE>(1));
    IAccPropServices* services = nullptr;
    if (FAILED(CoCreateInstance(CLSID_AccPropServices, nullptr, CLSCTX_INPROC_SERVER,
                                IID_IAccPropServices, reinterpret_cast<void**>(&services)))) {
        return;
    }
    VARIANT polite;
    VariantInit(&polite);
    polite.vt = VT_I4;
    polite.lVal = kPolite;
    services->SetHwndProp(control, static_cast<DWORD>(OBJID_CLIENT), CHILDID_SELF,
                          kLiveSettingProperty, polite);
    services->Release();
}

void AnnounceIfLiveRegion(NativeWindow* window, const char16_t* text) {
    const HWND control = Hwnd(window);
    if (GetPropW(control, kLiveRegionProperty) == nullptr) return;
    // The edit control raises its own value change; a live region's change is raised here, for
    // each text it is given, the same as the last one too.
    NotifyWinEvent(EVENT_OBJECT_LIVEREGIONCHANGED, control, OBJID_CLIENT, CHILDID_SELF);
    RaiseTextNotification(control, Wide(text));
}

}  // namespace backend
