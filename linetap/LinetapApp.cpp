#include "LinetapApp.h"

#include "app/SettingsKeys.h"

// Linetap names the same settings key in every language.
CLinetapApp::CLinetapApp() : CMasterApp<CLinetapDlg>(kJapaneseSettingsKey) {}
