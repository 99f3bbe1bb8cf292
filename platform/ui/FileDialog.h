#pragma once

// The system's own dialog for naming the file to save to, in the shape of the framework's file
// dialog: built with the extension a name gets without one, the name proposed, the flags, the
// filter ("C source (*.c)|*.c|All files (*.*)|*.*||") and the owner; DoModal asks, and
// GetPathName gives the name chosen. It saves only, and keeps no name from one asking to the next.

#include <string>

#include "Wnd.h"

// The flag the programs use: ask before an existing file is replaced.
inline constexpr DWORD OFN_OVERWRITEPROMPT = 0x00000002;

class CFileDialog {
public:
    CFileDialog(const WCHAR* lpszDefExt, const WCHAR* lpszFileName, DWORD dwFlags,
                const WCHAR* lpszFilter, CWnd* pParentWnd);

    // IDOK when a name was chosen, IDCANCEL when the user cancelled.
    INT_PTR DoModal();
    const std::u16string& GetPathName() const { return m_pathName; }

private:
    std::u16string m_defaultExtension;
    std::u16string m_fileName;
    DWORD m_flags;
    std::u16string m_filter;
    CWnd* m_parent;
    std::u16string m_pathName;
};
