#include "Paint.h"

#include <QPainter>
#include <QWidget>

#include "Wnd.h"

CPaintDC::CPaintDC(CWnd* window) : CDC(new QPainter(window->Widget()), window->Widget()) {}

CPaintDC::~CPaintDC() {
    delete m_painter;
}
