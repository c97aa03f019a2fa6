/*
 * Gathers each vestrel.png found under :/icons, subfolders included, into one icon, null when none
 * is found.
 */
#include "window/ApplicationIcon.h"

#include <QDirIterator>

QIcon applicationIcon() {
    QIcon icon;
    QDirIterator files(QStringLiteral(":/icons"), {QStringLiteral("vestrel.png")}, QDir::Files,
                       QDirIterator::Subdirectories);
    while (files.hasNext()) {
        icon.addFile(files.next());
    }
    return icon;
}
