/*
 * Runs the command-line program as a separate process and checks what its user sees: exit status,
 * standard output and standard error. runFormulaProgram() takes the arguments alone and gives a
 * plain exit status, while runIntoClosedPipe() takes a whole command and gives a wait status to be
 * read with the W macros. The tests tell 0 for success, 1 for a failed write and 2 for bad usage
 * apart.
 */
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "engine/PowerReduction.h"
#include "engine/ProductExpansion.h"
#include "testsupport/FormulaProgram.h"
#include "vestrel/Version.h"

namespace {

// A good and a bad command through the real program: its exit status and streams.
TEST(VestrelFormula, PrintsOneLineOrFailsWithStatusTwo) {
    const FormulaRun good = runFormulaProgram({"power", "sh", "3"});
    EXPECT_EQ(good.status, 0);
    EXPECT_EQ(good.out, "1/4 (sh(3x)-3sh(x))\n");
    EXPECT_EQ(good.err, "");
    // A single argument with a newline inside; the message shows it as \x0a, so the error stays on
    // one line.
    const FormulaRun bad = runFormulaProgram({"sum\nproduct"});
    EXPECT_EQ(bad.status, 2);
    EXPECT_EQ(bad.out, "");
    EXPECT_EQ(bad.err,
              "vestrel-formula: unknown command 'sum\\x0aproduct'; commands are "
              "product, power, quotient, expand, multiple, reduce, integrate, factor\n");
}

TEST(VestrelFormula, LongestProductsAndPowersMatchTheEngine) {
    const FormulaRun product = runFormulaProgram({"product", "ch", "11", "--internal"});
    EXPECT_EQ(product.out, engine::expandProduct(engine::HyperbolicFunction::Ch, 11) + "\n");
    const FormulaRun shown = runFormulaProgram({"product", "sh", "11"});
    // The 39937 characters are 2^10 = 1024 terms of 38 (4 for "sh(" and ")", 24 for x1 to x11, 10
    // for the signs between them), 1023 signs between the terms and 2 outer parentheses: 38912 +
    // 1023 + 2. The last 1 is the newline.
    EXPECT_EQ(shown.out.size(), std::string("1/1024 ").size() + 39937 + 1);
    EXPECT_EQ(shown.out.rfind("1/1024 (sh(x1+x2+", 0), 0u);
    const FormulaRun power = runFormulaProgram({"power", "ch", "12", "--internal"});
    EXPECT_EQ(
        power.out,
        engine::reducePower(engine::expandProduct(engine::HyperbolicFunction::Ch, 12)) + "\n");
}

TEST(VestrelFormula, CheckReportsOneLineAndPasses) {
    const FormulaRun run = runFormulaProgram({"power", "sh", "64", "--check", "--seed=2"});
    EXPECT_EQ(run.status, 0) << run.err;
    // The start and the end of the line are pinned; the measured error between them is left open.
    EXPECT_EQ(run.out.rfind("check power sh 64: 16 points (seed 2), up to ", 0), 0u) << run.out;
    EXPECT_TRUE(run.out.ends_with(", bound 1e-30, passed\n")) << run.out;
    EXPECT_EQ(run.err, "");
}

TEST(VestrelFormula, AFailedWriteIsAFailure) {
    // Writing to /dev/full fails as on a disk without space.
    const std::string command =
        std::string(formulaProgramPath()) + " product sh 3 >/dev/full 2>/dev/null";
    const int status = std::system(command.c_str());
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 1);
}

// A closed pipe ends the program as it ends any filter: quietly, by SIGPIPE. Where the
// starting program ignores SIGPIPE, the write fails instead, and that is a failed write:
// one line and status 1, as a full disk gives.
TEST(VestrelFormula, AClosedPipeEndsItQuietlyAndAFullDiskSaysSo) {
    const FormulaRun quiet = runIntoClosedPipe({formulaProgramPath(), "product", "sh", "16"});
    ASSERT_TRUE(WIFSIGNALED(quiet.waitStatus)) << "status " << quiet.waitStatus;
    EXPECT_EQ(WTERMSIG(quiet.waitStatus), SIGPIPE);
    EXPECT_EQ(quiet.err, "");

    // An ignored signal stays ignored across exec, so the trap reaches the program. The argument
    // after the script becomes its $0, here the program's path.
    const FormulaRun ignored = runIntoClosedPipe(
        {"/bin/sh", "-c", "trap '' PIPE; exec \"$0\" product sh 16", formulaProgramPath()});
    ASSERT_TRUE(WIFEXITED(ignored.waitStatus)) << "status " << ignored.waitStatus;
    EXPECT_EQ(WEXITSTATUS(ignored.waitStatus), 1);
    EXPECT_EQ(ignored.err, "vestrel-formula: cannot write the output\n");

    // Its stderr into the pipe read here, then its stdout onto the full device.
    const std::string full = std::string(formulaProgramPath()) + " power sh 64 2>&1 >/dev/full";
    // The order of the redirections matters: 2>&1 ties stderr to the pipe while stdout still leads
    // there, and then stdout alone moves on to /dev/full.
    FILE* shell = popen(full.c_str(), "r");
    ASSERT_NE(shell, nullptr);
    std::string said;
    for (int c; (c = std::fgetc(shell)) != EOF;) {
        said.push_back(static_cast<char>(c));
    }
    // Called after reading to the end of the output; pclose waits for the shell and returns its
    // wait status.
    const int status = pclose(shell);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 1);
    EXPECT_EQ(said, "vestrel-formula: cannot write the output\n");
}

TEST(VestrelFormula, VersionIsTheProjectVersion) {
    const FormulaRun run = runFormulaProgram({"--version"});
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.out, std::string("vestrel-formula ") + VESTREL_VERSION + "\n");
}

TEST(VestrelFormula, HelpGoesToStdout) {
    const FormulaRun run = runFormulaProgram({"--help"});
    EXPECT_EQ(run.status, 0);
    EXPECT_NE(run.out.find("vestrel-formula power sh|ch|sin|cos N"), std::string::npos);
    EXPECT_NE(
        run.out.find("exit status: 0 done, 1 a failed write or a failed --check, 2 bad usage"),
        std::string::npos);
    EXPECT_NE(run.out.find("amsmath"), std::string::npos);
    EXPECT_EQ(run.err, "");
}

}  // namespace
