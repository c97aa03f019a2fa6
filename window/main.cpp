#include <QApplication>

#include "window/StartUp.h"

int main(int /*argc*/, char** argv) {
    // The program takes no command line: the toolkit sees only the program's name.
    int toolkitArgc = 1;
    QApplication application(toolkitArgc, argv);
    const auto Form1 = createForm1();
    Form1->show();
    return application.exec();
}
