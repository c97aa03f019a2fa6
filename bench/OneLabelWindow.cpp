// The floor for the window's first start: a Qt window of the same size showing one label of
// Cyrillic text in the window's face, created and shown the way vestrel's main does it. Its
// outer bounds are the window's, frame included, as vestrel places itself; bench/cold-start.sh
// checks that both come out the same size.
#include <QApplication>
#include <QFont>
#include <QLabel>
#include <QMargins>
#include <QWidget>
#include <QWindow>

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
    // The window's outer bounds, 192, 117, 696 x 477; the client area inside the frame
    // that the window system reports once the window has a native handle.
    window.winId();
    const QMargins frame = window.windowHandle()->frameMargins();
    window.setGeometry(192 + frame.left(), 117 + frame.top(), 696 - frame.left() - frame.right(),
                       477 - frame.top() - frame.bottom());
    window.show();
    return application.exec();
}
