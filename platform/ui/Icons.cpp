#include "Icons.h"

#include <map>

#include "BackEnd.h"

int GetSystemMetrics(int index) {
    return backend::SystemMetric(index);
}

HICON LoadIconW(UINT id) {
    // Icons are shared for the life of the process, as the system's loaded icons are.
    static auto& loaded = *new std::map<UINT, const IconData*>;
    if (auto found = loaded.find(id); found != loaded.end()) return found->second;
    const IconData* icon = backend::LoadIconGroup(id);
    if (icon != nullptr) loaded.emplace(id, icon);
    return icon;
}
