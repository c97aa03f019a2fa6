/*
 * Runs the built window program as a separate process and checks its exit status and what it
 * prints on each stream. environment() decides which display the program sees, run() starts it
 * with both streams on pipes and collects the result, and the tests compare that with the exact
 * status and wording. Nothing here needs a working display.
 */
#include <fcntl.h>
#include <gtest/gtest.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>
#include <cstring>
#include <string>
#include <vector>

#include "vestrel/Version.h"

extern char** environ;

namespace {

struct Finished {
    int status = -1;  // -1: did not exit normally
    std::string out;
    std::string err;
};

// The environment without a display; with one that names a display nobody serves, the
// toolkit could not start either, so whatever prints there came before it.
std::vector<std::string> environment(bool display) {
    std::vector<std::string> env;
    for (char** entry = environ; *entry != nullptr; ++entry) {
        const std::string variable = *entry;
        const std::string name = variable.substr(0, variable.find('='));
        // Dropped in both cases, so that the display of the machine running the tests does not
        // leak in and no name appears twice once the test's own values are added.
        if (name != "DISPLAY" && name != "WAYLAND_DISPLAY" && name != "QT_QPA_PLATFORM") {
            env.push_back(variable);
        }
    }
    if (display) {
        env.emplace_back("DISPLAY=:59999");
        env.emplace_back("QT_QPA_PLATFORM=xcb");
    }
    return env;
}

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

// The result points into the strings, so they must outlive it and stay unchanged. The closing null
// pointer marks the end, as posix_spawn expects.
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
Finished run(std::vector<std::string> args, bool display) {
    args.insert(args.begin(), VESTREL_PROGRAM);
    std::vector<std::string> env = environment(display);
    int out[2];
    int err[2];
    // The flag closes the pipes' own descriptors in the program; the copies that dup2 makes for
    // its output do not inherit it and stay open.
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
    // Must come before reading: while this process holds a write end, read() would wait for more
    // instead of reporting the end.
    close(out[1]);
    close(err[1]);
    Finished result;
    result.out = readAll(out[0]);
    result.err = readAll(err[0]);
    int status = 0;
    // If the start failed, pid is still 0 and must not be waited for. That case and a death by
    // signal leave the status at -1, which no test accepts.
    if (spawned == 0 && waitpid(pid, &status, 0) == pid && WIFEXITED(status)) {
        result.status = WEXITSTATUS(status);
    }
    return result;
}

// The first line break must be the last character: "a\n" passes, while "a\nb\n", "a" and an empty
// text do not.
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

// A display that nobody serves would make the toolkit abort with its own advice.
TEST(WindowProgramStart, WithADisplayThatDoesNotAnswerItSaysSoInOneLineAndExitsWithOne) {
    const Finished r = run({}, true);
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(r.out, "");
    EXPECT_TRUE(oneLine(r.err)) << r.err;
    EXPECT_NE(r.err.find("the display ':59999' does not answer"), std::string::npos) << r.err;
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
    // An empty argument still counts as one, and an argument with a line break must not split the
    // message. The display named here does not answer, which alone gives status 1, so status 2
    // shows that the arguments are judged first.
    const std::vector<std::string> cases[] = {
        {"-platform", "offscreen"}, {"extra"}, {"--versions"}, {""}, {"two\nlines"},
    };
    for (const std::vector<std::string>& args : cases) {
        SCOPED_TRACE(args.front());
        const Finished r = run(args, true);
        EXPECT_EQ(r.status, 2);
        EXPECT_EQ(r.out, "");
        EXPECT_TRUE(oneLine(r.err)) << r.err;
        EXPECT_EQ(r.err.rfind("vestrel: ", 0), 0u) << r.err;
    }
}
