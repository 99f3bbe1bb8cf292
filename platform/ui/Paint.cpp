/*
 * Begins painting when constructed and ends it when destroyed, so the object must live for as long
 * as the drawing goes on.
 */
#include "Paint.h"

#include "BackEnd.h"
#include "Wnd.h"

CPaintDC::CPaintDC(CWnd* window) : CDC(backend::BeginPaint(window->Handle())) {}

CPaintDC::~CPaintDC() {
    backend::EndPaint(m_target);
}
