#pragma once

// Start-up of a master-window program: prepare the framework's services, run the master
// window modally, clean up, and return FALSE so that the program ends at once.

#include <memory>

#include "platform/sys/DescriptorLimit.h"
#include "platform/ui/AppServices.h"
#include "platform/ui/WinApp.h"

template <class MasterDlg>
class CMasterApp : public CWinApp {
public:
    explicit CMasterApp(const WCHAR* settingsKey) : m_settingsKey(settingsKey) {
        m_dwRestartManagerSupportFlags = AFX_RESTART_MANAGER_SUPPORT_RESTART;
    }

    BOOL InitInstance() override {
        KeepDescriptorsWithinSelectRange();
        const INITCOMMONCONTROLSEX initCtrls{sizeof(INITCOMMONCONTROLSEX), ICC_WIN95_CLASSES};
        InitCommonControlsEx(&initCtrls);
        CWinApp::InitInstance();
        AfxEnableControlContainer();
        auto shellManager = std::make_unique<CShellManager>();
        CMFCVisualManager::SetDefaultManager<CMFCVisualManagerWindows>();
        SetRegistryKey(m_settingsKey);

        // The window goes with this scope; a context it still holds is neither closed nor freed.
        MasterDlg dlg;
        m_pMainWnd = &dlg;
        dlg.DoModal();

        shellManager.reset();
        ControlBarCleanUp();
        return FALSE;
    }

private:
    const WCHAR* m_settingsKey;
};
