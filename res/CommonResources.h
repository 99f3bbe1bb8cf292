#pragma once

// What every program's resources share: the program icon, the template styles and font, and
// the About box, which differs between programs and languages only in its texts.

#include <array>

#include "resource.h"

inline constexpr const char* kMainFrameImages[] = {
    ":/icons/mainframe-16.png", ":/icons/mainframe-24.png", ":/icons/mainframe-32.png",
    ":/icons/mainframe-48.png", ":/icons/mainframe-256.png"};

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
