/*
 * Keeps a pointer to the application object and runs the program through it. The constructor
 * records the object, so it must exist before AfxWinMain hands the back end its start and exit
 * callbacks, which look it up when they run.
 */
#include "WinApp.h"

#include "AppServices.h"
#include "BackEnd.h"

namespace {
CWinApp* theOnlyApp = nullptr;
}  // namespace

CWinApp::CWinApp(const WCHAR* /*appName: the default name serves*/) {
    theOnlyApp = this;
}

CWinApp::~CWinApp() {
    // An object that a later one has replaced leaves the newer pointer alone.
    if (theOnlyApp == this) theOnlyApp = nullptr;
}

BOOL CWinApp::InitInstance() {
    if ((m_dwRestartManagerSupportFlags & AFX_RESTART_MANAGER_SUPPORT_RESTART) != 0) {
        RegisterWithRestartManager();
    }
    return TRUE;
}

int CWinApp::ExitInstance() {
    return 0;
}

void CWinApp::SetRegistryKey(const WCHAR* key) {
    // Keeps the pointer, not a copy, so the string must outlive its use here.
    m_pszRegistryKey = key;
}

CWinApp* AfxGetApp() {
    return theOnlyApp;
}

CWnd* AfxGetMainWnd() {
    return theOnlyApp != nullptr ? theOnlyApp->m_pMainWnd : nullptr;
}

int AfxWinMain(int argc, char* argv[]) {
    return backend::RunProgram(
        argc, argv,
        [] {
            CWinApp* app = AfxGetApp();
            return app != nullptr && app->InitInstance() != FALSE;
        },
        [] {
            CWinApp* app = AfxGetApp();
            // With no application object the start callback returns false and this one gives 1.
            return app != nullptr ? app->ExitInstance() : 1;
        });
}
