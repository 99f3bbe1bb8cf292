#pragma once

// Resources as constant data: dialog templates in dialog units with their resizing records, the
// string table and the icons. Each build links exactly one resource set as ProgramResources().

#include <span>

#include "DialogLayoutEntry.h"
#include "Win32Types.h"

enum class ControlKind {
    PushButton,
    EditText,
    ComboBox,
    LText,
    GroupBox,
    NetAddress,
    Icon,
    ListView
};

// The system's window class of a kind of control, as a resource script names it.
constexpr const char* WindowClassOf(ControlKind kind) {
    switch (kind) {
        case ControlKind::PushButton:
        case ControlKind::GroupBox:
            return "Button";
        case ControlKind::EditText:
            return "Edit";
        case ControlKind::ComboBox:
            return "ComboBox";
        case ControlKind::LText:
        case ControlKind::Icon:
            return "Static";
        case ControlKind::NetAddress:
            return "msctls_netaddress";
        case ControlKind::ListView:
            return "SysListView32";
    }
    return "Static";
}

// A rectangle in dialog units: x, y, width, height.
struct DialogRect {
    short x = 0;
    short y = 0;
    short cx = 0;
    short cy = 0;
};

struct DialogControl {
    ControlKind kind;
    int id;
    const WCHAR* text;  // null: no text in the template
    DialogRect rect;
    DWORD style;
    DWORD exStyle = 0;
    UINT icon = 0;  // the icon resource an Icon control shows
};

struct DialogFont {
    const WCHAR* face;
    int pointSize;
};

// A template's resizing record: a version (0), then one entry per control in template order.
struct DialogLayout {
    short version = 0;
    std::span<const DialogLayoutEntry> entries;
};

struct DialogTemplate {
    UINT id;
    const WCHAR* caption;
    DialogRect rect;
    DWORD style;
    DWORD exStyle;
    DialogFont font;
    std::span<const DialogControl> controls;
    DialogLayout layout{};  // no entries: the controls keep their places
};

struct StringResource {
    UINT id;
    const WCHAR* text;
};

// An icon group: the file names of its images, one per size, among the program's own files.
struct IconResource {
    UINT id;
    std::span<const char* const> images;
};

inline constexpr WORD kLangEnglish = 9;  // LANG_ENGLISH, SUBLANG_NEUTRAL
inline constexpr WORD kLangJapanese = 1041;

struct ResourceModule {
    WORD language;  // every resource of the set is in this language
    std::span<const DialogTemplate* const> dialogs;
    std::span<const StringResource> strings;
    std::span<const IconResource> icons;
};

const ResourceModule& ProgramResources();

const DialogTemplate* FindDialogTemplate(UINT id);
const IconResource* FindIconResource(UINT id);

// Copies string id into buffer (capacity characters, terminator included), cut to fit.
// Returns the characters copied; 0 when the string is missing or empty.
int LoadStringW(UINT id, WCHAR* buffer, int capacity);

// Template rows in the order and with the styles of the resource-script statements they stand for.
namespace rc {

inline constexpr DWORD kPushButtonStyle = WS_CHILD | WS_VISIBLE | WS_TABSTOP | BS_PUSHBUTTON;
inline constexpr DWORD kDefPushButtonStyle =
    WS_CHILD | WS_VISIBLE | WS_GROUP | WS_TABSTOP | BS_DEFPUSHBUTTON;
inline constexpr DWORD kEditTextStyle =
    WS_CHILD | WS_VISIBLE | WS_BORDER | WS_TABSTOP | ES_LEFT | ES_AUTOHSCROLL;
// A read-only text of many lines that scrolls both ways, so a long line shows whole.
inline constexpr DWORD kMultilineTextStyle = WS_CHILD | WS_VISIBLE | WS_BORDER | WS_TABSTOP |
                                             WS_VSCROLL | WS_HSCROLL | ES_LEFT | ES_MULTILINE |
                                             ES_AUTOVSCROLL | ES_AUTOHSCROLL | ES_READONLY;
inline constexpr DWORD kComboBoxStyle =
    WS_CHILD | WS_VISIBLE | WS_VSCROLL | WS_TABSTOP | CBS_DROPDOWN;
// A drop-down box whose text is only ever one of its items.
inline constexpr DWORD kDropDownListStyle =
    WS_CHILD | WS_VISIBLE | WS_VSCROLL | WS_TABSTOP | CBS_DROPDOWNLIST;
inline constexpr DWORD kLTextStyle = WS_CHILD | WS_VISIBLE | WS_GROUP | SS_LEFT;
inline constexpr DWORD kGroupBoxStyle = WS_CHILD | WS_VISIBLE | BS_GROUPBOX;
inline constexpr DWORD kNetAddressStyle = WS_CHILD | WS_VISIBLE | WS_TABSTOP | ES_AUTOHSCROLL;
inline constexpr DWORD kIconStyle = WS_CHILD | WS_VISIBLE | SS_ICON;
// A report-view list whose selection shows even while another control has the focus.
inline constexpr DWORD kListViewStyle = WS_CHILD | WS_VISIBLE | WS_BORDER | WS_TABSTOP |
                                        LVS_REPORT | LVS_SHOWSELALWAYS | LVS_NOSORTHEADER;

constexpr DialogControl PushButton(const WCHAR* text, int id, DialogRect rect, DWORD extra = 0) {
    return {ControlKind::PushButton, id, text, rect, kPushButtonStyle | extra};
}
constexpr DialogControl DefPushButton(const WCHAR* text, int id, DialogRect rect) {
    return {ControlKind::PushButton, id, text, rect, kDefPushButtonStyle};
}
constexpr DialogControl EditText(int id, DialogRect rect) {
    return {ControlKind::EditText, id, nullptr, rect, kEditTextStyle};
}
constexpr DialogControl MultilineText(int id, DialogRect rect) {
    return {ControlKind::EditText, id, nullptr, rect, kMultilineTextStyle};
}
constexpr DialogControl ComboBox(int id, DialogRect rect) {
    return {ControlKind::ComboBox, id, nullptr, rect, kComboBoxStyle};
}
constexpr DialogControl DropDownList(int id, DialogRect rect) {
    return {ControlKind::ComboBox, id, nullptr, rect, kDropDownListStyle};
}
constexpr DialogControl LText(const WCHAR* text, DialogRect rect, DWORD extra = 0) {
    return {ControlKind::LText, -1, text, rect, kLTextStyle | extra};
}
constexpr DialogControl GroupBox(const WCHAR* text, DialogRect rect) {
    return {ControlKind::GroupBox, -1, text, rect, kGroupBoxStyle};
}
constexpr DialogControl NetAddress(int id, DialogRect rect) {
    return {ControlKind::NetAddress, id, nullptr, rect, kNetAddressStyle, WS_EX_CLIENTEDGE};
}
constexpr DialogControl ListView(int id, DialogRect rect) {
    return {ControlKind::ListView, id, nullptr, rect, kListViewStyle};
}
constexpr DialogControl Icon(UINT icon, DialogRect rect) {
    return {ControlKind::Icon, -1, nullptr, rect, kIconStyle, 0, icon};
}

// Within a template every control ID names one control; labels, frames and icons share -1.
constexpr bool ControlIdsDistinct(std::span<const DialogControl> controls) {
    for (std::size_t i = 0; i < controls.size(); ++i) {
        for (std::size_t j = i + 1; j < controls.size(); ++j) {
            if (controls[i].id != -1 && controls[i].id == controls[j].id) return false;
        }
    }
    return true;
}

}  // namespace rc
