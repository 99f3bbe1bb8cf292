#pragma once

// The texts start-up names as the key of the settings the framework would keep; the programs
// store nothing under it.

#include "platform/crt/WideText.h"

inline constexpr WCHAR kEnglishSettingsKey[] = u"Local AppWizard-Generated Applications";
inline constexpr WCHAR kJapaneseSettingsKey[] =
    u"アプリケーション ウィザードで生成されたローカル アプリケーション";
