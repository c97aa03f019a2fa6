#include <gtest/gtest.h>
#include <QProcess>
#include <QProcessEnvironment>
#include <QStringList>
#include <string>

#include "vestrel/Version.h"

namespace {

struct Finished {
    int status = -1;
    std::string out;
    std::string err;
};

// The environment without a display; with one that names a display nobody serves, the
// toolkit could not start either, so whatever prints there came before it.
QProcessEnvironment environment(bool display) {
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"}) {
        env.remove(QString::fromLatin1(name));
    }
    if (display) {
        env.insert(QStringLiteral("DISPLAY"), QStringLiteral(":59999"));
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    }
    return env;
}

Finished run(const QStringList& args, bool display) {
    QProcess process;
    process.setProcessEnvironment(environment(display));
    process.start(QStringLiteral(VESTREL_PROGRAM), args);
    Finished result;
    if (!process.waitForFinished(60000) || process.exitStatus() != QProcess::NormalExit) {
        process.kill();
        process.waitForFinished();
        return result;
    }
    result.status = process.exitCode();
    result.out = process.readAllStandardOutput().toStdString();
    result.err = process.readAllStandardError().toStdString();
    return result;
}

bool oneLine(const std::string& text) {
    return !text.empty() && text.back() == '\n' && text.find('\n') == text.size() - 1;
}

}  // namespace

TEST(WindowProgramStart, WithoutADisplayItSaysSoInOneLineAndExitsWithOne) {
    const Finished r = run({}, false);
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(r.out, "");
    EXPECT_TRUE(oneLine(r.err)) << r.err;
    EXPECT_EQ(r.err.rfind("vestrel: ", 0), 0u) << r.err;
    EXPECT_NE(r.err.find("graphical display"), std::string::npos) << r.err;
}

TEST(WindowProgramStart, VersionAndHelpPrintWithOrWithoutADisplay) {
    for (const bool display : {false, true}) {
        SCOPED_TRACE(display ? "display" : "no display");
        const Finished version = run({"--version"}, display);
        EXPECT_EQ(version.status, 0);
        EXPECT_EQ(version.out, std::string("vestrel ") + VESTREL_VERSION + "\n");
        EXPECT_EQ(version.err, "");

        const Finished help = run({"--help"}, display);
        EXPECT_EQ(help.status, 0);
        EXPECT_EQ(help.out.rfind("usage: vestrel", 0), 0u) << help.out;
        EXPECT_NE(help.out.find("--version"), std::string::npos);
        EXPECT_EQ(help.err, "");
    }
}

TEST(WindowProgramStart, AnyOtherArgumentGetsOneLineAndStatusTwo) {
    const QStringList cases[] = {
        {"-platform", "offscreen"}, {"extra"}, {"--versions"}, {""}, {"two\nlines"},
    };
    for (const QStringList& args : cases) {
        SCOPED_TRACE(args.join(' ').toStdString());
        const Finished r = run(args, true);
        EXPECT_EQ(r.status, 2);
        EXPECT_EQ(r.out, "");
        EXPECT_TRUE(oneLine(r.err)) << r.err;
        EXPECT_EQ(r.err.rfind("vestrel: ", 0), 0u) << r.err;
    }
}
