/*
 * Keeps a painter open on the window's widget for the CPaintDC's lifetime.
 */
#include "Paint.h"

#include "PaintTarget.h"
#include "Wnd.h"

CPaintDC::CPaintDC(CWnd* window) : CDC(new PaintTarget(window->Widget())) {}

CPaintDC::~CPaintDC() {
    delete m_target;
}
