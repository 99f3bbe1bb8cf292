/*
 * Loads icons from the program's own module by resource id, null when that fails, and reads system
 * metrics.
 */
#include "BackEnd.h"
#include "IconData.h"
#include "Win32Bridge.h"

namespace backend {

const IconData* LoadIconGroup(unsigned id) {
    const HICON handle = ::LoadIconW(GetModuleHandleW(nullptr), MAKEINTRESOURCEW(id));
    return handle != nullptr ? new IconData{handle} : nullptr;
}

int SystemMetric(int index) {
    return GetSystemMetrics(index);
}

}  // namespace backend
