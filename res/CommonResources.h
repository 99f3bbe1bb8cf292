#pragma once

// What every program's resources share: the program icon, the template styles and font, the
// master templates' two languages, and the About box, which differs between programs and
// languages only in its texts.

#include <array>
#include <initializer_list>

#include "resource.h"

inline constexpr const char* kMainFrameImages[] = {"mainframe-16.png", "mainframe-24.png",
                                                   "mainframe-32.png", "mainframe-48.png",
                                                   "mainframe-64.png"};

inline constexpr IconResource kMainFrameIcon{IDR_MAINFRAME, kMainFrameImages};

inline constexpr DWORD kMasterDialogStyle =
    WS_POPUP | WS_VISIBLE | WS_CAPTION | WS_SYSMENU | WS_THICKFRAME | WS_MINIMIZEBOX | DS_SETFONT;
static_assert(kMasterDialogStyle == 0x90CE0040);
inline constexpr DWORD kAboutBoxStyle =
    WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME | DS_SETFONT | DS_FIXEDSYS;
static_assert(kAboutBoxStyle == 0x80C800C8);
inline constexpr DialogFont kDialogFont{u"MS UI Gothic", 9};

// The About box's controls: the icon, the name-and-version line, a second line, and OK.
constexpr std::array<DialogControl, 4> AboutBoxControls(const WCHAR* nameAndVersion,
                                                        const WCHAR* secondLine) {
    return {rc::Icon(IDR_MAINFRAME, {14, 14, 21, 20}),
            rc::LText(nameAndVersion, {42, 14, 114, 8}, SS_NOPREFIX),
            rc::LText(secondLine, {42, 26, 114, 8}),
            rc::DefPushButton(u"OK", IDOK, {113, 41, 50, 14})};
}

constexpr DialogTemplate AboutBox(const WCHAR* caption, std::span<const DialogControl> controls) {
    return {IDD_ABOUTBOX, caption, {0, 0, 170, 62}, kAboutBoxStyle, 0, kDialogFont, controls};
}

// A master template's control in both languages: the English row and, where the Japanese one
// differs, its text and its place. Controls, IDs, kinds and styles are the same in both.
struct BilingualControl {
    DialogControl english;
    const WCHAR* japaneseText = nullptr;  // null: the English text
    DialogRect japaneseRect{};            // zero width: the English place
};

enum class Language { English, Japanese };

template <std::size_t N>
constexpr std::array<DialogControl, N> InLanguage(const std::array<BilingualControl, N>& rows,
                                                  Language language) {
    std::array<DialogControl, N> controls{};
    for (std::size_t i = 0; i < N; ++i) {
        controls[i] = rows[i].english;
        if (language == Language::English) continue;
        if (rows[i].japaneseText != nullptr) controls[i].text = rows[i].japaneseText;
        if (rows[i].japaneseRect.cx != 0) controls[i].rect = rows[i].japaneseRect;
    }
    return controls;
}

template <std::size_t N>
constexpr std::array<DialogControl, N> InLanguage(const BilingualControl (&rows)[N],
                                                  Language language) {
    return InLanguage(std::to_array(rows), language);
}

// A string resource in both languages.
struct BilingualString {
    UINT id;
    const WCHAR* english;
    const WCHAR* japanese;
};

template <std::size_t N>
constexpr std::array<StringResource, N> InLanguage(const std::array<BilingualString, N>& rows,
                                                   Language language) {
    std::array<StringResource, N> strings{};
    for (std::size_t i = 0; i < N; ++i) {
        strings[i] = {rows[i].id,
                      language == Language::English ? rows[i].english : rows[i].japanese};
    }
    return strings;
}

template <std::size_t N>
constexpr std::array<StringResource, N> InLanguage(const BilingualString (&rows)[N],
                                                   Language language) {
    return InLanguage(std::to_array(rows), language);
}

// A resizing record in which the controls with the given IDs grow by the whole change in size
// and every other control stays as it is.
template <std::size_t N>
constexpr std::array<DialogLayoutEntry, N> GrowingWithTheWindow(
    const BilingualControl (&rows)[N], std::initializer_list<int> growingIds) {
    std::array<DialogLayoutEntry, N> entries{};
    for (std::size_t i = 0; i < N; ++i) {
        for (int id : growingIds) {
            if (rows[i].english.id == id) entries[i] = {0, 0, 100, 100};
        }
    }
    return entries;
}

// How one control, named by its ID, moves and grows with the window; and the label right
// before it in template order, which names it and goes with it.
struct ControlResizing {
    int id;
    DialogLayoutEntry control;
    DialogLayoutEntry label{};
};

// A resizing record in which the controls named move and grow as given and every other control
// stays as it is.
template <std::size_t N>
constexpr std::array<DialogLayoutEntry, N> ResizingById(
    const BilingualControl (&rows)[N], std::initializer_list<ControlResizing> resizings) {
    std::array<DialogLayoutEntry, N> entries{};
    for (std::size_t i = 0; i < N; ++i) {
        for (const ControlResizing& resizing : resizings) {
            if (rows[i].english.id != resizing.id) continue;
            entries[i] = resizing.control;
            if (i > 0 && rows[i - 1].english.kind == ControlKind::LText) {
                entries[i - 1] = resizing.label;
            }
        }
    }
    return entries;
}

constexpr DialogTemplate MasterDialog(const WCHAR* caption, short height,
                                      std::span<const DialogControl> controls,
                                      std::span<const DialogLayoutEntry> layout) {
    return {IDD_MASTER_DIALOG, caption,  {0, 0, 403, height}, kMasterDialogStyle, WS_EX_APPWINDOW,
            kDialogFont,       controls, {0, layout}};
}
