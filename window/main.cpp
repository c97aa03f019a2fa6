#include <QApplication>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include <xcb/xcb.h>

#include "messages/MessageText.h"
#include "vestrel/Version.h"
#include "window/FontConfigWarmUp.h"
#include "window/StartUp.h"

namespace {

constexpr const char* kUsage =
    "usage: vestrel             open the window (it needs a graphical display)\n"
    "       vestrel --help      this text\n"
    "       vestrel --version   the version of Vestrel\n"
    "The same formulas as text, LaTeX, MathML, Unicode, C or Python: vestrel-formula --help\n";

bool isSet(const char* name) {
    const char* value = std::getenv(name);
    return value != nullptr && *value != '\0';
}

// Whether the toolkit will draw through X: the platform chosen, else Wayland where its
// display is named, else X.
bool drawsThroughX() {
    if (isSet("QT_QPA_PLATFORM")) {
        return std::string_view(std::getenv("QT_QPA_PLATFORM")).starts_with("xcb");
    }
    return !isSet("WAYLAND_DISPLAY");
}

// Qt aborts when the X display does not answer; asking first lets a line say so instead.
bool xDisplayAnswers() {
    xcb_connection_t* connection = xcb_connect(nullptr, nullptr);
    const bool answers = xcb_connection_has_error(connection) == 0;
    xcb_disconnect(connection);
    return answers;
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
                     quotedArgument(arg).c_str());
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
    if (drawsThroughX() && !isSet("DISPLAY")) {
        std::fputs("vestrel: needs a graphical display, and DISPLAY is not set\n", stderr);
        return 1;
    }
    if (drawsThroughX() && !xDisplayAnswers()) {
        std::fprintf(stderr,
                     "vestrel: needs a graphical display, and the display %s does not answer\n",
                     quotedArgument(std::getenv("DISPLAY")).c_str());
        return 1;
    }
    FontConfigWarmUp fontConfiguration;  // beside the toolkit's own start
    // The toolkit sees only the program's name.
    int toolkitArgc = 1;
    QApplication application(toolkitArgc, argv);
    fontConfiguration.wait();
    // Task bars match the window to the menu entry vestrel.desktop by this name.
    QGuiApplication::setDesktopFileName(QStringLiteral("vestrel"));
    const auto window = createMainWindow();
    window->show();
    return application.exec();
}
