/*
 * Starts the built window program as a child process and checks its exit status, standard output
 * and standard error for various arguments and display settings. Each test hands run() the
 * arguments and variables; run() spawns the program in a cleaned environment with both streams on
 * pipes and returns a Finished. Being a separate process, the program can abort inside Qt without
 * taking the test binary down. The displays the tests name are ones that do not answer, so a
 * desktop session is not needed.
 */
#include <fcntl.h>
#include <gtest/gtest.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>
#include <QTemporaryDir>
#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "vestrel/Version.h"

extern char** environ;

namespace {

// What one run left behind. The default value also stands for a run whose pipes could not be made;
// its status of -1 fails each test here, as they expect 0, 1 or 2.
struct Finished {
    int status = -1;  // -1: did not exit normally
    std::string out;
    std::string err;
};

// The environment without a display, then the variables given: with one that names a
// display nobody serves the toolkit could not start either, so whatever prints there came
// before it.
std::vector<std::string> environment(const std::vector<std::string>& variables) {
    std::vector<std::string> env;
    for (char** entry = environ; *entry != nullptr; ++entry) {
        const std::string variable = *entry;
        const std::string name = variable.substr(0, variable.find('='));
        // XDG_RUNTIME_DIR has to go as well: a Wayland client looks for its socket there, under
        // the name wayland-0 when WAYLAND_DISPLAY is not set, and could find the session the tests
        // run in.
        if (name != "DISPLAY" && name != "WAYLAND_DISPLAY" && name != "QT_QPA_PLATFORM" &&
            name != "XDG_SESSION_TYPE" && name != "XDG_RUNTIME_DIR") {
            env.push_back(variable);
        }
    }
    // The five names filtered out above can be set here without appearing twice in the
    // environment.
    env.insert(env.end(), variables.begin(), variables.end());
    return env;
}

const std::vector<std::string> kAbsentX = {"DISPLAY=:59999", "QT_QPA_PLATFORM=xcb"};

// Reads to the end of the stream and closes the descriptor, which the caller must not use again.
// The end comes only once no write end is open, so run() closes its own copies first.
std::string readAll(int fd) {
    std::string text;
    char buffer[4096];
    ssize_t got = 0;
    while ((got = read(fd, buffer, sizeof buffer)) > 0) {
        text.append(buffer, static_cast<std::size_t>(got));
    }
    close(fd);
    return text;
}

// Builds the null-terminated array that posix_spawn takes for arguments and environment. The
// pointers lead into the given strings, which must stay alive and unchanged while the array is in
// use.
std::vector<char*> pointers(std::vector<std::string>& strings) {
    std::vector<char*> out;
    for (std::string& s : strings) {
        out.push_back(s.data());
    }
    out.push_back(nullptr);
    return out;
}

// Runs the window program with the arguments. Its output is a few lines at most, far less
// than a pipe holds, so it is read after the program ends.
Finished run(std::vector<std::string> args, const std::vector<std::string>& variables) {
    args.insert(args.begin(), VESTREL_PROGRAM);
    std::vector<std::string> env = environment(variables);
    int out[2];
    int err[2];
    // O_CLOEXEC keeps the pipe ends themselves out of the program; the copies that dup2 makes on
    // descriptors 1 and 2 do not carry the flag and stay open.
    if (pipe2(out, O_CLOEXEC) != 0 || pipe2(err, O_CLOEXEC) != 0) {
        return {};
    }
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
    posix_spawn_file_actions_adddup2(&actions, err[1], STDERR_FILENO);
    pid_t pid = 0;
    const int spawned = posix_spawn(&pid, VESTREL_PROGRAM, &actions, nullptr, pointers(args).data(),
                                    pointers(env).data());
    posix_spawn_file_actions_destroy(&actions);
    close(out[1]);
    close(err[1]);
    Finished result;
    // Standard error waits in its pipe until standard output has ended, so it must fit the pipe's
    // buffer or the child would block.
    result.out = readAll(out[0]);
    result.err = readAll(err[0]);
    int status = 0;
    // After a failed spawn there is no child to wait for, and a child ended by a signal has no
    // exit code; both leave -1, which WEXITSTATUS, giving 0 to 255, cannot produce.
    if (spawned == 0 && waitpid(pid, &status, 0) == pid && WIFEXITED(status)) {
        result.status = WEXITSTATUS(status);
    }
    return result;
}

// The first line feed must also be the last character. For "a\nb\n" find() gives 1 but size() - 1
// is 3, so it fails, as do "" and "a".
bool oneLine(const std::string& text) {
    return !text.empty() && text.back() == '\n' && text.find('\n') == text.size() - 1;
}

}  // namespace

TEST(WindowProgramStart, WithoutADisplayItSaysSoInOneLineAndExitsWithOne) {
    const Finished r = run({}, {});
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(r.out, "");
    EXPECT_TRUE(oneLine(r.err)) << r.err;
    EXPECT_EQ(r.err.rfind("vestrel: ", 0), 0u) << r.err;
    EXPECT_NE(r.err.find("graphical display"), std::string::npos) << r.err;
}

// A display that nobody serves would make the toolkit abort with its own advice.
TEST(WindowProgramStart, WithADisplayThatDoesNotAnswerItSaysSoInOneLineAndExitsWithOne) {
    const Finished r = run({}, kAbsentX);
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(r.out, "");
    EXPECT_TRUE(oneLine(r.err)) << r.err;
    EXPECT_NE(r.err.find("the display ':59999' does not answer"), std::string::npos) << r.err;
}

TEST(WindowProgramStart, VersionAndHelpPrintWithOrWithoutADisplay) {
    for (const bool display : {false, true}) {
        SCOPED_TRACE(display ? "display" : "no display");
        const std::vector<std::string> variables = display ? kAbsentX : std::vector<std::string>{};
        const Finished version = run({"--version"}, variables);
        EXPECT_EQ(version.status, 0);
        EXPECT_EQ(version.out, std::string("vestrel ") + VESTREL_VERSION + "\n");
        EXPECT_EQ(version.err, "");

        const Finished help = run({"--help"}, variables);
        EXPECT_EQ(help.status, 0);
        EXPECT_EQ(help.out.rfind("usage: vestrel", 0), 0u) << help.out;
        EXPECT_NE(help.out.find("--version"), std::string::npos);
        EXPECT_EQ(help.err, "");
    }
}

// The display named here does not answer, which alone would end in status 1, so status 2 shows
// that the arguments are judged first.
TEST(WindowProgramStart, AnyOtherArgumentGetsOneLineAndStatusTwo) {
    const std::vector<std::string> cases[] = {
        {"-platform", "offscreen"}, {"extra"}, {"--versions"}, {""}, {"two\nlines"},
    };
    for (const std::vector<std::string>& args : cases) {
        SCOPED_TRACE(args.front());
        const Finished r = run(args, kAbsentX);
        EXPECT_EQ(r.status, 2);
        EXPECT_EQ(r.out, "");
        EXPECT_TRUE(oneLine(r.err)) << r.err;
        EXPECT_EQ(r.err.rfind("vestrel: ", 0), 0u) << r.err;
    }
}

// Qt would try each of these and abort when none starts; the line names what is missing.
TEST(WindowProgramStart, WhenNoPlatformCanStartItSaysWhyInOneLineAndExitsWithOne) {
    const QTemporaryDir runtime;  // a Wayland session's folder that holds no display
    const std::string runtimeDir = "XDG_RUNTIME_DIR=" + runtime.path().toStdString();
    // Each text is looked for anywhere in the message, but one that ends in a line feed also pins
    // the message's end, since oneLine() allows a line feed only there. The last case stops before
    // the list of platforms, which depends on the Qt installation.
    const struct {
        std::vector<std::string> variables;
        const char* says;
    } cases[] = {
        {{"DISPLAY=:59999"}, "and the display ':59999' does not answer\n"},
        {{"WAYLAND_DISPLAY=vestrel-absent", runtimeDir},
         "and the Wayland display 'vestrel-absent' does not answer, and DISPLAY is not set\n"},
        {{"WAYLAND_DISPLAY=vestrel-absent", "DISPLAY=:59999", runtimeDir},
         "and the Wayland display 'vestrel-absent' does not answer, and the display ':59999' "
         "does not answer\n"},
        {{"QT_QPA_PLATFORM=wayland", runtimeDir},
         "and the Wayland display 'wayland-0' does not answer\n"},
        {{"WAYLAND_DISPLAY=vestrel-absent"},  // no session folder to find it in
         "and the Wayland display 'vestrel-absent' does not answer, and DISPLAY is not set\n"},
        {{"QT_QPA_PLATFORM=bogus"},
         "and QT_QPA_PLATFORM names 'bogus', a platform Qt does not "
         "have (it has "},
    };
    for (const auto& [variables, says] : cases) {
        SCOPED_TRACE(variables.front());
        const Finished r = run({}, variables);
        EXPECT_EQ(r.status, 1);  // -1 would be a signal: Qt's abort and its core dump
        EXPECT_EQ(r.out, "");
        EXPECT_TRUE(oneLine(r.err)) << r.err;
        EXPECT_EQ(r.err.rfind("vestrel: needs a graphical display, ", 0), 0u) << r.err;
        EXPECT_NE(r.err.find(says), std::string::npos) << r.err;
    }
}
