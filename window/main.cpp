#include <QApplication>

#include "window/FontConfigWarmUp.h"
#include "window/StartUp.h"

int main(int /*argc*/, char** argv) {
    FontConfigWarmUp fontConfiguration;  // beside the toolkit's own start
    // The program takes no command line: the toolkit sees only the program's name.
    int toolkitArgc = 1;
    QApplication application(toolkitArgc, argv);
    fontConfiguration.wait();
    const auto Form1 = createForm1();
    Form1->show();
    return application.exec();
}
