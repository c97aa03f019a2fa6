#include "window/StartUp.h"

#include <QApplication>
#include <QCoreApplication>

#include "window/Form1Layout.h"

#include "vestrel/Version.h"

std::unique_ptr<TForm1> createForm1() {
    QCoreApplication::setApplicationVersion(QStringLiteral(VESTREL_VERSION));
    // The window's face is the application's: a line edit lays its text out once in the
    // application's face before it takes its own, and that face need not be looked up and
    // loaded beside the window's.
    QApplication::setFont(form1::font(form1::WindowFontPixels));
    auto form = std::make_unique<TForm1>();
    form->paintStartupPicture();
    form->clearPanels();
    form->setStartUpBounds();
    return form;
}
