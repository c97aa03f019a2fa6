// The floor for the window's cold start: a Qt window of the same size showing one label of
// Cyrillic text in the window's face, created and shown the way vestrel's main does it.
#include <QApplication>
#include <QFont>
#include <QLabel>
#include <QWidget>

int main(int /*argc*/, char** argv) {
    int toolkitArgc = 1;
    QApplication application(toolkitArgc, argv);
    QWidget window;
    QFont font;
    font.setFamilies({QStringLiteral("DejaVu Sans Condensed"), QStringLiteral("DejaVu Sans")});
    font.setPixelSize(11);
    font.setHintingPreference(QFont::PreferFullHinting);
    window.setFont(font);
    window.setWindowTitle(QString::fromUtf8("Vestrel (справочник по математике для инженеров)"));
    QLabel label(QString::fromUtf8("Произведение гиперболических функций."), &window);
    label.move(40, 24);
    window.resize(696, 477);
    window.move(192, 117);
    window.show();
    return application.exec();
}
