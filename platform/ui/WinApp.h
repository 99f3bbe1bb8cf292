#pragma once

// The application object and the program's entry: one object of a class derived from CWinApp
// exists per program; the entry runs its InitInstance.

#include "MessageMap.h"
#include "Wnd.h"

inline constexpr DWORD AFX_RESTART_MANAGER_SUPPORT_RESTART = 0x01;

class CWinApp : public CCmdTarget {
public:
    explicit CWinApp(const WCHAR* appName = nullptr);
    ~CWinApp() override;

    // The framework's own start-up: the restart manager's registration, as the flags ask.
    virtual BOOL InitInstance();
    virtual int ExitInstance();

    // Names where settings would be kept; nothing is stored anywhere.
    void SetRegistryKey(const WCHAR* key);

    CWnd* m_pMainWnd = nullptr;
    DWORD m_dwRestartManagerSupportFlags = 0;
    const WCHAR* m_pszRegistryKey = nullptr;  // named, never used: nothing is stored
};

CWinApp* AfxGetApp();
CWnd* AfxGetMainWnd();

// The program's entry: needs a display, runs InitInstance, and ends when it returns FALSE.
int AfxWinMain(int argc, char* argv[]);
