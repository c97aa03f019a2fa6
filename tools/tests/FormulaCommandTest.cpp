/*
 * Starts the built program at VESTREL_FORMULA_PATH as a process of its own, to test what needs
 * real descriptors: exit statuses, signals, a full disk and a closed pipe. runFormula sends both
 * streams to temporary files and reads them once the program has ended; runIntoClosedPipe gives it
 * a stdout that nobody reads and keeps the raw wait status. The longest formulas are compared with
 * what the engine returns directly.
 */
#include <gtest/gtest.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "engine/Expansion.h"
#include "engine/PowerReduction.h"
#include "vestrel/Version.h"

// POSIX leaves this declaration to the program; it hands the test's own environment on to the
// programs started here.
extern char** environ;

namespace {

// The status stays -1 when the program could not be started or was ended by a signal; a real exit
// status is from 0 to 255.
struct ProgramRun {
    int status = -1;
    std::string out, err;
};

// A mkstemp pattern in TMPDIR where it is set, as every temporary file of the tests.
std::string temporaryPattern(const char* stem) {
    return (std::filesystem::temp_directory_path() / (std::string(stem) + "-XXXXXX")).string();
}

// Opens the file anew by its path, so reading begins at the first byte wherever the writer's
// descriptor stands. An empty file gives an empty string.
std::string slurp(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// Runs the built program with the given arguments, capturing both streams.
ProgramRun runFormula(const std::vector<std::string>& args) {
    std::string outPath = temporaryPattern("vestrel-formula-out");
    std::string errPath = temporaryPattern("vestrel-formula-err");
    // mkstemp replaces the X's inside the string itself, so from here on the path names the real
    // file, for slurp and remove below.
    const int outFd = mkstemp(outPath.data());
    const int errFd = mkstemp(errPath.data());
    if (outFd < 0 || errFd < 0) {
        ADD_FAILURE() << "no temporary files for the program's output";
        return {};
    }
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // These take effect in the child only; the test's own stdout and stderr stay as they are.
    // Files rather than pipes let the child write any amount while the parent merely waits: a pipe
    // that nobody empties would fill and block both.
    posix_spawn_file_actions_adddup2(&actions, outFd, 1);
    posix_spawn_file_actions_adddup2(&actions, errFd, 2);
    std::vector<char*> argv{const_cast<char*>(VESTREL_FORMULA_PATH)};
    for (const std::string& arg : args) {
        argv.push_back(const_cast<char*>(arg.c_str()));
    }
    // posix_spawn finds the end of the arguments by this null pointer.
    argv.push_back(nullptr);
    ProgramRun run;
    pid_t pid = 0;
    if (posix_spawn(&pid, VESTREL_FORMULA_PATH, &actions, nullptr, argv.data(), environ) == 0) {
        int status = 0;
        waitpid(pid, &status, 0);
        run.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }
    posix_spawn_file_actions_destroy(&actions);
    close(outFd);
    close(errFd);
    run.out = slurp(outPath);
    run.err = slurp(errPath);
    std::remove(outPath.c_str());
    std::remove(errPath.c_str());
    return run;
}

// A good and a bad command through the real program: its exit status and streams.
TEST(VestrelFormula, PrintsOneLineOrFailsWithStatusTwo) {
    const ProgramRun good = runFormula({"power", "sh", "3"});
    EXPECT_EQ(good.status, 0);
    EXPECT_EQ(good.out, "1/4 (sh(3x)-3sh(x))\n");
    EXPECT_EQ(good.err, "");
    const ProgramRun bad = runFormula({"sum\nproduct"});
    EXPECT_EQ(bad.status, 2);
    EXPECT_EQ(bad.out, "");
    // The newline in the argument is shown as \x0a, which keeps the message on one line.
    EXPECT_EQ(bad.err,
              "vestrel-formula: unknown command 'sum\\x0aproduct'; commands are "
              "product, power, quotient, expand, multiple\n");
}

TEST(VestrelFormula, LongestProductsAndPowersMatchTheEngine) {
    const ProgramRun product = runFormula({"product", "ch", "11", "--internal"});
    // What the command calls ch is Kind::Cos to the engine.
    EXPECT_EQ(product.out, engine::expandProduct(engine::Kind::Cos, 11) + "\n");
    const ProgramRun shown = runFormula({"product", "sh", "11"});
    // Each of the 2^10 = 1024 terms has 38 characters: sh and two brackets 4, x1 to x9 18, x10 and
    // x11 6, ten signs. With 1023 signs between terms and the outer brackets that is 38912 + 1023
    // + 2 = 39937; the last 1 is the newline.
    EXPECT_EQ(shown.out.size(), std::string("1/1024 ").size() + 39937 + 1);
    EXPECT_EQ(shown.out.rfind("1/1024 (sh(x1+x2+", 0), 0u);
    const ProgramRun power = runFormula({"power", "ch", "12", "--internal"});
    EXPECT_EQ(power.out, engine::reducePower(engine::expandProduct(engine::Kind::Cos, 12)) + "\n");
}

TEST(VestrelFormula, CheckReportsOneLineAndPasses) {
    const ProgramRun run = runFormula({"power", "sh", "64", "--check", "--seed=2"});
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.out.rfind("check power sh 64: 16 points (seed 2), up to ", 0), 0u) << run.out;
    EXPECT_TRUE(run.out.ends_with(", bound 1e-30, passed\n")) << run.out;
    EXPECT_EQ(run.err, "");
}

TEST(VestrelFormula, AFailedWriteIsAFailure) {
    // Writing to /dev/full fails as on a full disk, so the flush in main reports failure and main
    // returns 1.
    const std::string command =
        std::string(VESTREL_FORMULA_PATH) + " product sh 3 >/dev/full 2>/dev/null";
    const int status = std::system(command.c_str());
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 1);
}

// Here the status is the raw one from waitpid, not the exit status as in ProgramRun, so that a
// test can tell an exit from a death by signal.
struct ClosedPipeRun {
    int status = -1;
    std::string err;
};

// Starts the program with argv writing into a pipe whose reading end is already closed, as
// under `| head -c 10` once head has its bytes; SIGPIPE as the starting shell leaves it.
ClosedPipeRun runIntoClosedPipe(const std::vector<std::string>& args) {
    int ends[2];
    std::string errPath = temporaryPattern("vestrel-formula-err");
    const int errFd = mkstemp(errPath.data());
    if (pipe(ends) != 0 || errFd < 0) {
        ADD_FAILURE() << "no pipe or temporary file";
        return {};
    }
    // Closed before the start, so that the child does not inherit a reading end: with one open,
    // its writes would fill the pipe and block instead of failing.
    close(ends[0]);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, ends[1], 1);
    posix_spawn_file_actions_adddup2(&actions, errFd, 2);
    posix_spawnattr_t attributes;
    posix_spawnattr_init(&attributes);
    sigset_t pipeSignal;
    sigemptyset(&pipeSignal);
    // An ignored signal stays ignored across exec, so a test runner that ignores SIGPIPE would
    // pass that on. The set restores the default action in the child, and takes effect only with
    // the flag below.
    sigaddset(&pipeSignal, SIGPIPE);
    posix_spawnattr_setsigdefault(&attributes, &pipeSignal);
    posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSIGDEF);
    std::vector<char*> argv;
    for (const std::string& arg : args) {
        argv.push_back(const_cast<char*>(arg.c_str()));
    }
    argv.push_back(nullptr);
    ClosedPipeRun run;
    pid_t pid = 0;
    // The first argument is the program itself and needs its path, as posix_spawn does not search
    // PATH.
    if (posix_spawn(&pid, argv[0], &actions, &attributes, argv.data(), environ) == 0) {
        waitpid(pid, &run.status, 0);
    }
    posix_spawnattr_destroy(&attributes);
    posix_spawn_file_actions_destroy(&actions);
    close(ends[1]);
    close(errFd);
    run.err = slurp(errPath);
    std::remove(errPath.c_str());
    return run;
}

// A closed pipe ends the program as it ends any filter: quietly, by SIGPIPE. Where the
// starting program ignores SIGPIPE, the write fails instead, and that is a failed write:
// one line and status 1, as a full disk gives.
TEST(VestrelFormula, AClosedPipeEndsItQuietlyAndAFullDiskSaysSo) {
    const ClosedPipeRun quiet = runIntoClosedPipe({VESTREL_FORMULA_PATH, "product", "sh", "16"});
    ASSERT_TRUE(WIFSIGNALED(quiet.status)) << "status " << quiet.status;
    EXPECT_EQ(WTERMSIG(quiet.status), SIGPIPE);
    EXPECT_EQ(quiet.err, "");

    // The shell ignores SIGPIPE and the program inherits that through exec, which also makes the
    // status the program's own. The first word after the script becomes $0.
    const ClosedPipeRun ignored = runIntoClosedPipe(
        {"/bin/sh", "-c", "trap '' PIPE; exec \"$0\" product sh 16", VESTREL_FORMULA_PATH});
    ASSERT_TRUE(WIFEXITED(ignored.status)) << "status " << ignored.status;
    EXPECT_EQ(WEXITSTATUS(ignored.status), 1);
    EXPECT_EQ(ignored.err, "vestrel-formula: cannot write the output\n");

    // Its stderr into the pipe read here, then its stdout onto the full device.
    const std::string full = std::string(VESTREL_FORMULA_PATH) + " power sh 64 2>&1 >/dev/full";
    FILE* shell = popen(full.c_str(), "r");
    ASSERT_NE(shell, nullptr);
    std::string said;
    // c is an int so that EOF differs from every byte; reading to the end comes before pclose,
    // which waits for the program.
    for (int c; (c = std::fgetc(shell)) != EOF;) {
        said.push_back(static_cast<char>(c));
    }
    const int status = pclose(shell);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 1);
    EXPECT_EQ(said, "vestrel-formula: cannot write the output\n");
}

TEST(VestrelFormula, VersionIsTheProjectVersion) {
    const ProgramRun run = runFormula({"--version"});
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.out, std::string("vestrel-formula ") + VESTREL_VERSION + "\n");
}

// Help that was asked for is a success on stdout, unlike the usage errors, which go to stderr with
// status 2.
TEST(VestrelFormula, HelpGoesToStdout) {
    const ProgramRun run = runFormula({"--help"});
    EXPECT_EQ(run.status, 0);
    EXPECT_NE(run.out.find("vestrel-formula power sh|ch|sin|cos N"), std::string::npos);
    EXPECT_NE(
        run.out.find("exit status: 0 done, 1 a failed write or a failed --check, 2 bad usage"),
        std::string::npos);
    EXPECT_NE(run.out.find("amsmath"), std::string::npos);
    EXPECT_EQ(run.err, "");
}

}  // namespace
