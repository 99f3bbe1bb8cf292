#include "LinetapApp.h"

namespace {
// Where the framework would keep settings; the programs store nothing. Linetap names the same
// key in every language.
constexpr WCHAR kSettingsKey[] =
    u"アプリケーション ウィザードで生成されたローカル アプリケーション";
}  // namespace

CLinetapApp::CLinetapApp() : CMasterApp<CLinetapDlg>(kSettingsKey) {}
