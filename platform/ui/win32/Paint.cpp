/*
 * Ties painting to object lifetime: construction begins it, destruction ends it.
 */
#include "Paint.h"

#include "SystemCalls.h"
#include "Wnd.h"

CPaintDC::CPaintDC(CWnd* window) : CDC(win32::BeginPaint(window->Widget())) {}

CPaintDC::~CPaintDC() {
    win32::EndPaint(m_target);
}
