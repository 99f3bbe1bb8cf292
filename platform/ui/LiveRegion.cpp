/*
 * Hands a bound control to the back end for marking; an unbound one is passed over without a
 * report, so binding has to come first.
 */
#include "LiveRegion.h"

#include "BackEnd.h"

void MarkAsLiveRegion(CWnd& control) {
    if (control.Handle() != nullptr) backend::MarkLiveRegion(control.Handle());
}
