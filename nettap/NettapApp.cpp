#include "NettapApp.h"

#include "app/SettingsKeys.h"
#include "platform/ui/Resources.h"

// Nettap names its settings key in the language of its build.
CNettapApp::CNettapApp()
    : CMasterApp<CNettapDlg>(ProgramResources().language == kLangJapanese ? kJapaneseSettingsKey
                                                                          : kEnglishSettingsKey) {}
