#include "FileDialog.h"

#include "BackEnd.h"

namespace {

// "Name|patterns|Name|patterns||" as pairs of a name and its patterns.
std::vector<std::pair<std::u16string, std::u16string>> Filters(std::u16string_view filter) {
    std::vector<std::pair<std::u16string, std::u16string>> filters;
    std::vector<std::u16string> parts;
    for (std::size_t start = 0; start < filter.size();) {
        const std::size_t bar = filter.find(u'|', start);
        const std::size_t end = bar == std::u16string_view::npos ? filter.size() : bar;
        parts.emplace_back(filter.substr(start, end - start));
        start = end + 1;
    }
    for (std::size_t i = 0; i + 1 < parts.size(); i += 2) {
        if (parts[i].empty()) break;  // the closing "||"
        filters.emplace_back(parts[i], parts[i + 1]);
    }
    return filters;
}

std::u16string Text(const WCHAR* text) {
    return text == nullptr ? std::u16string() : std::u16string(text);
}

}  // namespace

CFileDialog::CFileDialog(const WCHAR* lpszDefExt, const WCHAR* lpszFileName, DWORD dwFlags,
                         const WCHAR* lpszFilter, CWnd* pParentWnd)
    : m_defaultExtension(Text(lpszDefExt)),
      m_fileName(Text(lpszFileName)),
      m_flags(dwFlags),
      m_filter(Text(lpszFilter)),
      m_parent(pParentWnd) {}

INT_PTR CFileDialog::DoModal() {
    const backend::SaveFileQuestion question{m_fileName, Filters(m_filter), m_defaultExtension,
                                             (m_flags & OFN_OVERWRITEPROMPT) != 0};
    m_pathName =
        backend::SaveFileName(m_parent != nullptr ? m_parent->Handle() : nullptr, question);
    return m_pathName.empty() ? IDCANCEL : IDOK;
}
