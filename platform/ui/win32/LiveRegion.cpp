/*
 * Marks a control as a live region once it has a window.
 */
#include "LiveRegion.h"

#include "LiveRegionCalls.h"

void MarkAsLiveRegion(CWnd& control) {
    if (control.Widget() != nullptr) win32::MarkLiveRegion(control.Widget());
}
