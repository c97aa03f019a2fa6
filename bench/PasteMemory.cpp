// The memory the real window holds after long pastes into its number fields: the whole text
// of a field selected and replaced from the clipboard by Ctrl+V, a hundred times, with the
// pasted text left in the field. Prints the process's resident set before and after each
// round, offscreen, one round per field and text.
// Usage: QT_QPA_PLATFORM=offscreen vestrel_bench_paste_memory [PASTES] [CHARACTERS]
#include <QApplication>
#include <QClipboard>
#include <QKeyEvent>
#include <QLineEdit>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <string>

#include "window/StartUp.h"

namespace {

// The resident set in megabytes, from the kernel's own count.
double residentMegabytes() {
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line)) {
        if (line.rfind("VmRSS:", 0) == 0) {
            return std::strtod(line.c_str() + 6, nullptr) / 1024.0;
        }
    }
    return 0;
}

void press(QWidget* widget, int key) {
    QKeyEvent down(QEvent::KeyPress, key, Qt::ControlModifier);
    QApplication::sendEvent(widget, &down);
    QKeyEvent up(QEvent::KeyRelease, key, Qt::ControlModifier);
    QApplication::sendEvent(widget, &up);
}

}  // namespace

int main(int argc, char** argv) {
    const int pastes = argc > 1 ? std::atoi(argv[1]) : 100;
    const int characters = argc > 2 ? std::atoi(argv[2]) : 100000;
    QApplication application(argc, argv);
    const std::unique_ptr<MainWindow> window = createMainWindow();
    window->show();
    QApplication::processEvents();
    // A number the field keeps, with text after it, and a number so large the field
    // corrects it.
    const struct {
        const char* name;
        QString text;
    } texts[] = {
        {"5 then letters", QStringLiteral("5") + QString(characters - 1, QLatin1Char('x'))},
        {"digits", QString(characters, QLatin1Char('9'))},
    };
    const struct {
        const char* name;
        QLineEdit* field;
    } fields[] = {
        {"factorsField", window->widgets().factorsField},
        {"exponentField", window->widgets().exponentField},
    };
    std::printf("%d pastes of %d characters, each replacing the field's whole text\n", pastes,
                characters);
    std::printf("the shown window: %.1f MB\n", residentMegabytes());
    for (const auto& text : texts) {
        for (const auto& field : fields) {
            QGuiApplication::clipboard()->setText(text.text);
            field.field->setFocus();
            QApplication::processEvents();
            const double before = residentMegabytes();
            for (int i = 0; i < pastes; ++i) {
                press(field.field, Qt::Key_A);
                press(field.field, Qt::Key_V);
                QApplication::processEvents();
            }
            const double after = residentMegabytes();
            std::printf(
                "%-14s into %-13s  %7.1f MB before  %7.1f MB after  %+7.1f MB"
                "  (the field holds %lld characters)\n",
                text.name, field.name, before, after, after - before,
                static_cast<long long>(field.field->text().size()));
            field.field->setText(QStringLiteral("1"));
        }
    }
    std::printf("whole process: %.1f MB\n", residentMegabytes());
    return 0;
}
