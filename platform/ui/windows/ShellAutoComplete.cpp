#include "ShellAutoComplete.h"

// clang-format off
#include <windows.h>
#include <commctrl.h>  // these need <windows.h> before them
#include <shldisp.h>
#include <shlguid.h>
#include <shobjidl.h>
// clang-format on

#include <utility>

#include "CompletionStrings.h"

namespace {

// The edit's list, found again when the field is given other candidates.
constexpr wchar_t kCompletionStringsProperty[] = L"MastersCompletionStrings";
constexpr UINT_PTR kListKeysSubclass = 1;

bool ListShown(IAutoCompleteDropDown* dropDown) {
    DWORD status = 0;
    return SUCCEEDED(dropDown->GetDropDownStatus(&status, nullptr)) && (status & ACDD_VISIBLE) != 0;
}

// While the list is open, Enter and Esc are the list's: they choose the entry or shut the list.
// A dialog would otherwise take them for its default button and Cancel, and close the window.
LRESULT CALLBACK KeepListKeys(HWND edit, UINT message, WPARAM wParam, LPARAM lParam,
                              UINT_PTR /*id*/, DWORD_PTR reference) {
    auto* dropDown = reinterpret_cast<IAutoCompleteDropDown*>(reference);
    if (message == WM_NCDESTROY) {
        RemoveWindowSubclass(edit, &KeepListKeys, kListKeysSubclass);
        RemovePropW(edit, kCompletionStringsProperty);
        dropDown->Release();
    } else if (message == WM_GETDLGCODE && lParam != 0) {
        const auto* key = reinterpret_cast<const MSG*>(lParam);
        if (key->message == WM_KEYDOWN && (key->wParam == VK_RETURN || key->wParam == VK_ESCAPE) &&
            ListShown(dropDown)) {
            return DefSubclassProc(edit, message, wParam, lParam) | DLGC_WANTALLKEYS;
        }
    }
    return DefSubclassProc(edit, message, wParam, lParam);
}

}  // namespace

namespace win32 {

bool AttachShellAutoComplete(HWND edit, CompletionTexts texts) {
    if (edit == nullptr) return false;
    if (auto* strings =
            static_cast<CompletionStrings*>(GetPropW(edit, kCompletionStringsProperty))) {
        strings->SetSource(std::move(texts));
        return true;
    }
    IAutoComplete2* autoComplete = nullptr;
    if (FAILED(CoCreateInstance(CLSID_AutoComplete, nullptr, CLSCTX_INPROC_SERVER,
                                IID_IAutoComplete2, reinterpret_cast<void**>(&autoComplete)))) {
        return false;
    }
    // Beneath the shell's own hook on the edit, which the shell undoes when the edit goes: a hook
    // set above it would be cut off there, and never see the edit's last message.
    IAutoCompleteDropDown* dropDown = nullptr;
    if (SUCCEEDED(autoComplete->QueryInterface(IID_IAutoCompleteDropDown,
                                               reinterpret_cast<void**>(&dropDown))) &&
        !SetWindowSubclass(edit, &KeepListKeys, kListKeysSubclass,
                           reinterpret_cast<DWORD_PTR>(dropDown))) {
        dropDown->Release();
        dropDown = nullptr;
    }
    auto* strings = new CompletionStrings(std::move(texts));
    const bool initialised = SUCCEEDED(autoComplete->Init(edit, strings, nullptr, nullptr));
    if (initialised) {
        SetPropW(edit, kCompletionStringsProperty, strings);
    } else if (dropDown != nullptr) {
        RemoveWindowSubclass(edit, &KeepListKeys, kListKeysSubclass);
        dropDown->Release();
    }
    // Typing shows the candidates that start with the text; so does the Down key, as a combo
    // box's does. Nothing is appended to what is typed: the field takes any text.
    const bool attached =
        initialised &&
        SUCCEEDED(autoComplete->SetOptions(ACO_AUTOSUGGEST | ACO_UPDOWNKEYDROPSLIST));
    // The shell holds both for as long as the edit lives.
    strings->Release();
    autoComplete->Release();
    return attached;
}

}  // namespace win32
