#include "Icons.h"

#include <map>

#include "IconData.h"
#include "SystemCalls.h"

int GetSystemMetrics(int index) {
    return win32::SystemMetric(index);
}

HICON LoadIconW(UINT id) {
    // Icons are shared for the life of the process, as the system's loaded icons are.
    static auto& loaded = *new std::map<UINT, const IconData*>;
    if (auto found = loaded.find(id); found != loaded.end()) return found->second;
    const IconData icon = win32::LoadIconGroup(id);
    if (icon.handle == nullptr) return nullptr;
    const IconData* data = new IconData(icon);
    loaded.emplace(id, data);
    return data;
}
