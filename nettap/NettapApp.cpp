#include "NettapApp.h"

namespace {
// Where the framework would keep settings; the programs store nothing.
constexpr WCHAR kSettingsKey[] = u"Local AppWizard-Generated Applications";
}  // namespace

CNettapApp::CNettapApp() : CMasterApp<CNettapDlg>(kSettingsKey) {}
