#include <QApplication>
#include <cstdio>
#include <optional>
#include <string>
#include <string_view>

#include "messages/MessageText.h"
#include "vestrel/Version.h"
#include "window/DisplayCheck.h"
#include "window/FontConfigWarmUp.h"
#include "window/StartUp.h"
#include "window/Translation.h"

namespace {

constexpr const char* kUsage =
    "usage: vestrel             open the window (it needs a graphical display)\n"
    "       vestrel --help      this text\n"
    "       vestrel --version   the version of Vestrel\n"
    "The same formulas as text, LaTeX, MathML, Unicode, C or Python: vestrel-formula --help\n";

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
    DisplayCheck displayCheck = DisplayCheck::ofThisProcess();
    if (const std::optional<std::string> missing = displayCheck.whyNoDisplay()) {
        std::fprintf(stderr, "vestrel: needs a graphical display, and %s\n", missing->c_str());
        return 1;
    }
    FontConfigWarmUp fontConfiguration;  // beside the toolkit's own start
    // The toolkit sees only the program's name.
    int toolkitArgc = 1;
    QApplication application(toolkitArgc, argv);
    // The toolkit has its own connection now, so the server keeps a client when the check's
    // leaves and does not reset under it.
    displayCheck.closeConnections();
    fontConfiguration.wait();
    // Task bars match the window to the menu entry vestrel.desktop by this name.
    QGuiApplication::setDesktopFileName(QStringLiteral("vestrel"));
    translation::installForSystem();
    const auto window = createMainWindow();
    window->show();
    return application.exec();
}
