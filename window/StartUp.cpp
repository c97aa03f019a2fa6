#include "window/StartUp.h"

#include <QApplication>
#include <QCoreApplication>
#include <QStyle>
#include <future>

#include "pictures/HexRowPainter.h"
#include "pictures/MemorySurface.h"
#include "window/MainWindowLayout.h"

#include "vestrel/Version.h"

std::unique_ptr<MainWindow> createMainWindow() {
    QCoreApplication::setApplicationVersion(QStringLiteral(VESTREL_VERSION));
    // The window's face is the application's: a line edit lays its text out once in the
    // application's face before it takes its own, and that face need not be looked up and
    // loaded beside the window's.
    QApplication::setFont(layout::font(layout::kWindowFontPixels));
    // The window draws in Fusion whatever style the desktop or QT_STYLE_OVERRIDE names, so
    // that its controls look as its layout was made for, in its own colours.
    if (QApplication::style()->name() != QLatin1String("fusion")) {
        QApplication::setStyle(QStringLiteral("Fusion"));
    }
    // The start-up picture needs no toolkit: it is painted in memory on a second thread
    // while the window is built, which spends its time on the fonts.
    auto startupPicture = std::async(std::launch::async, [] {
        const QSize size = layout::control(&WindowWidgets::startupPicture).bounds.size();
        pictures::MemorySurface surface(size.width(), size.height());
        pictures::paintStartupPicture(surface);
        return surface;
    });
    auto window = std::make_unique<MainWindow>();
    window->showStartupPicture(startupPicture.get());
    window->clearPanels();
    window->setStartUpBounds();
    return window;
}
