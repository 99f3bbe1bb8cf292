// Linetap's application as the program runs it, connected to the device given and then ended the
// way given: escape, enter (in a field), close-box, or none (left to a signal from outside).
// Prints the connect's status line, then waits for a line on its input before it ends, so that
// whoever runs it can look at the port while it is held.

#include <QApplication>
#include <QTest>
#include <clocale>
#include <cstdio>
#include <iostream>
#include <string>

#include "linetap/LinetapApp.h"
#include "res/resource.h"
#include "support/DialogDriver.h"

int main(int argc, char* argv[]) {
    if (argc != 3) return 2;
    const QString device = QString::fromLocal8Bit(argv[1]);
    const std::string ending = argv[2];
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    std::setlocale(LC_ALL, "C");

    CLinetapApp app;
    WhenActive(
        [](QWidget* window) { return IsDialogTitled(window, "Modbus/RTU Master Sample Program"); },
        [&](QWidget* window) {
            DialogDriver driver(*static_cast<CDialog*>(AfxGetMainWnd()));
            driver.Type(IDC_NETADDR, device);
            driver.Click(IDC_BTN_NEW);
            driver.Click(IDC_BTN_CONNECT);
            std::cout << driver.Text(IDC_EDIT_RETURN).toStdString() << std::flush;
            std::string go;
            std::getline(std::cin, go);
            if (ending == "escape") {
                QTest::keyClick(window, Qt::Key_Escape);
            } else if (ending == "enter") {
                QWidget* field = driver.Control(IDC_EDIT_RR_ADDR);
                field->setFocus();
                QTest::keyClick(field, Qt::Key_Return);
            } else if (ending == "close-box") {
                window->close();
            }
        });
    app.InitInstance();
    return app.ExitInstance();
}
