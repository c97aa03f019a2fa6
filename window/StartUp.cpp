#include "window/StartUp.h"

#include <QCoreApplication>

#include "vestrel/Version.h"

std::unique_ptr<TForm1> createForm1() {
    QCoreApplication::setApplicationVersion(QStringLiteral(VESTREL_VERSION));
    auto form = std::make_unique<TForm1>();
    form->paintStartupPicture();
    form->clearPanels();
    form->setStartUpBounds();
    return form;
}
