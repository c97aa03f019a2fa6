#include <QApplication>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include "vestrel/Version.h"
#include "window/FontConfigWarmUp.h"
#include "window/StartUp.h"

namespace {

constexpr const char* kUsage =
    "usage: vestrel             open the window (it needs a graphical display)\n"
    "       vestrel --help      this text\n"
    "       vestrel --version   the version of Vestrel\n"
    "The same formulas as text or LaTeX: vestrel-formula --help\n";

// An argument as a message shows it: quoted, control characters escaped, so that the
// message stays on one line.
std::string quoted(std::string_view arg) {
    static const char hex[] = "0123456789abcdef";
    std::string out = "'";
    for (const char ch : arg) {
        const auto c = static_cast<unsigned char>(ch);
        if (c < 0x20 || c == 0x7f) {
            out += "\\x";
            out.push_back(hex[c >> 4]);
            out.push_back(hex[c & 15]);
        } else {
            out.push_back(ch);
        }
    }
    return out + "'";
}

bool isSet(const char* name) {
    const char* value = std::getenv(name);
    return value != nullptr && *value != '\0';
}

}  // namespace

int main(int argc, char** argv) {
    // The window takes no command line: only --help and --version, which need no display.
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        if (arg == "--help") {
            std::fputs(kUsage, stdout);
            return 0;
        }
        if (arg == "--version") {
            std::printf("vestrel %s\n", VESTREL_VERSION);
            return 0;
        }
        std::fprintf(stderr,
                     "vestrel: unexpected argument %s; the window takes none (see vestrel "
                     "--help)\n",
                     quoted(arg).c_str());
        return 2;
    }
    // Without a display Qt would abort with a long advice about plugins; one line says more.
    if (!isSet("DISPLAY") && !isSet("WAYLAND_DISPLAY") && !isSet("QT_QPA_PLATFORM")) {
        std::fputs(
            "vestrel: needs a graphical display, and neither DISPLAY nor WAYLAND_DISPLAY is "
            "set\n",
            stderr);
        return 1;
    }
    FontConfigWarmUp fontConfiguration;  // beside the toolkit's own start
    // The toolkit sees only the program's name.
    int toolkitArgc = 1;
    QApplication application(toolkitArgc, argv);
    fontConfiguration.wait();
    // Task bars match the window to the menu entry vestrel.desktop by this name.
    QGuiApplication::setDesktopFileName(QStringLiteral("vestrel"));
    const auto Form1 = createForm1();
    QApplication::setWindowIcon(Form1->windowIcon());
    Form1->show();
    return application.exec();
}
