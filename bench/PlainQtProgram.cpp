// A plain Qt program that opens a window with the master window's controls in the same places
// and font: what the real programs' start-up and memory are measured against.

#include <QApplication>
#include <QDialog>

#include "PlainQtControls.h"

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    QDialog window;
    BuildPlainControls(window);
    window.show();
    return application.exec();
}
