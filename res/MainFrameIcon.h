#pragma once

// The program icon, the same in every program and language: its images by size.

#include "resource.h"

inline constexpr const char* kMainFrameImages[] = {
    ":/icons/mainframe-16.png", ":/icons/mainframe-24.png", ":/icons/mainframe-32.png",
    ":/icons/mainframe-48.png", ":/icons/mainframe-256.png"};

inline constexpr IconResource kMainFrameIcon{IDR_MAINFRAME, kMainFrameImages};

// Template styles shared by every program's windows.
inline constexpr DWORD kMasterDialogStyle = WS_POPUP | WS_VISIBLE | WS_CAPTION | WS_SYSMENU |
                                            WS_THICKFRAME | WS_MINIMIZEBOX | DS_SETFONT;
static_assert(kMasterDialogStyle == 0x90CE0040);
inline constexpr DWORD kAboutBoxStyle =
    WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME | DS_SETFONT | DS_FIXEDSYS;
static_assert(kAboutBoxStyle == 0x80C800C8);
inline constexpr DialogFont kDialogFont{u"MS UI Gothic", 9};
