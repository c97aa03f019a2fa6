#include <gtest/gtest.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "engine/Expansion.h"
#include "engine/PowerReduction.h"
#include "vestrel/Version.h"

extern char** environ;

namespace {

struct ProgramRun {
    int status = -1;
    std::string out, err;
};

std::string slurp(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// Runs the built program with the given arguments, capturing both streams.
ProgramRun runFormula(const std::vector<std::string>& args) {
    char outPath[] = "/tmp/vestrel-formula-out-XXXXXX";
    char errPath[] = "/tmp/vestrel-formula-err-XXXXXX";
    const int outFd = mkstemp(outPath);
    const int errFd = mkstemp(errPath);
    if (outFd < 0 || errFd < 0) {
        ADD_FAILURE() << "no temporary files for the program's output";
        return {};
    }
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, outFd, 1);
    posix_spawn_file_actions_adddup2(&actions, errFd, 2);
    std::vector<char*> argv{const_cast<char*>(VESTREL_FORMULA_PATH)};
    for (const std::string& arg : args) {
        argv.push_back(const_cast<char*>(arg.c_str()));
    }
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
    std::remove(outPath);
    std::remove(errPath);
    return run;
}

struct GoodCase {
    std::vector<std::string> args;
    std::string line;
};

TEST(VestrelFormula, PrintsOneFormulaLine) {
    const GoodCase cases[] = {
        {{"product", "sh", "3"}, "1/4 (sh(x1+x2+x3)-sh(x1+x2-x3)-sh(x1-x2+x3)+sh(x1-x2-x3))"},
        {{"product", "sh", "1"}, "sh(x1)"},
        {{"product", "ch", "2"}, "1/2 (ch(x1-x2)+ch(x1+x2))"},
        {{"power", "ch", "1"}, "ch(x)"},
        {{"power", "sh", "3"}, "1/4 (sh(3x)-3sh(x))"},
        {{"power", "ch", "4"}, "1/8 (4ch(2x)+3+ch(4x))"},
        {{"power", "sh", "0012"},
         "1/2048 (ch(12x)-12ch(10x)+66ch(8x)-220ch(6x)+495ch(4x)-792ch(2x)+462)"},
        {{"quotient", "th", "2"}, "(th(x1)+th(x2))/(cth(x1)+cth(x2))"},
        {{"quotient", "cth", "2"}, "(cth(x1)+cth(x2))/(th(x1)+th(x2))"},
        {{"quotient", "cth", "1"}, "cth(x1)"},
        {{"quotient", "th", "1", "--internal"}, "th(x1)"},
        {{"--internal", "product", "sh", "2"}, "cos(x1+x2)-cos(x1-x2)"},
        {{"power", "ch", "4", "--internal"}, "4cos(2x)+3+cos(4x)"},
        {{"power", "sh", "1", "--internal"}, "sin(x)"},
        {{"product", "sh", "2", "--latex"},
         "\\frac{1}{2}\\left(\\operatorname{ch}(x_{1}+x_{2})-\\operatorname{ch}(x_{1}-x_{2})"
         "\\right)"},
        {{"power", "sh", "3", "--latex"},
         "\\frac{1}{4}\\left(\\operatorname{sh}(3x)-3\\operatorname{sh}(x)\\right)"},
        {{"power", "ch", "1", "--latex"}, "\\operatorname{ch}(x)"},
        {{"product", "ch", "sh", "sh"},
         "1/4 (ch(x1+x2+x3)-ch(x1+x2-x3)-ch(x1-x2+x3)+ch(x1-x2-x3))"},
        {{"power", "sh", "2", "--format", "c"}, "(cosh(2*x) - 1)/2.0"},
        {{"power", "ch", "2", "--format=unicode"}, "1\u20442 (1 + ch(2x))"},
        {{"power", "sh", "16", "--internal"},
         "cos(16x)-16cos(14x)+120cos(12x)-560cos(10x)+1820cos(8x)-4368cos(6x)+8008cos(4x)-"
         "11440cos(2x)+6435"},
        {{"quotient", "th", "2", "--latex"},
         "\\frac{\\operatorname{th}(x_{1})+\\operatorname{th}(x_{2})}{\\operatorname{cth}(x_{1})+"
         "\\operatorname{cth}(x_{2})}"},
    };
    for (const GoodCase& c : cases) {
        const ProgramRun run = runFormula(c.args);
        EXPECT_EQ(run.status, 0) << c.args[0];
        EXPECT_EQ(run.out, c.line + "\n");
        EXPECT_EQ(run.err, "");
    }
}

TEST(VestrelFormula, LongestProductsAndPowersMatchTheEngine) {
    const ProgramRun product = runFormula({"product", "ch", "11", "--internal"});
    EXPECT_EQ(product.out, engine::expandProduct(engine::Kind::Cos, 11) + "\n");
    const ProgramRun shown = runFormula({"product", "sh", "11"});
    EXPECT_EQ(shown.out.size(), std::string("1/1024 ").size() + 39937 + 1);
    EXPECT_EQ(shown.out.rfind("1/1024 (sh(x1+x2+", 0), 0u);
    const ProgramRun power = runFormula({"power", "ch", "12", "--internal"});
    EXPECT_EQ(power.out, engine::reducePower(engine::expandProduct(engine::Kind::Cos, 12)) + "\n");
}

struct BadCase {
    std::vector<std::string> args;
    std::string message;  // what stderr must contain
};

TEST(VestrelFormula, BadInputIsOneLineOnStderrAndStatusTwo) {
    const BadCase cases[] = {
        {{}, "product, power or quotient"},
        {{"sum", "sh", "3"}, "unknown command 'sum'"},
        {{"sum\nproduct"}, "unknown command 'sum\\x0aproduct'"},  // stays on one line
        {{"product", "th", "2"}, "product takes sh or ch"},
        {{"quotient", "sh", "1"}, "quotient takes th or cth"},
        {{"power"}, "power takes sh or ch"},
        {{"power", "sh"}, "N must be a whole number from 1 to 64"},
        {{"power", "sh", "65"}, "N must be a whole number from 1 to 64"},
        {{"product", "ch", "17"}, "N must be a whole number from 1 to 16"},
        {{"quotient", "th", "3"}, "N must be a whole number from 1 to 2"},
        {{"product", "sh", "0"}, "from 1 to 16"},
        {{"product", "sh", "-1"}, "from 1 to 16"},
        {{"product", "sh", "+3"}, "from 1 to 16"},
        {{"product", "sh", "3x"}, "from 1 to 16"},
        {{"product", "sh", "$3"}, "from 1 to 16"},
        {{"product", "sh", " 3"}, "from 1 to 16"},
        {{"product", "sh", "99999999999999999999"}, "from 1 to 16"},
        {{"product", "sh", "3", "4"}, "unexpected argument '4'; product takes sh or ch and N"},
        {{"product", "sh", "00017"}, "from 1 to 16, not '00017'"},
        {{"product", "sh", "3", "--verbose"}, "unknown option '--verbose'"},
        {{"product", "sh", "3", "--internal", "--latex"}, "cannot be combined"},
        {{"sum\xc2\x85"
          "product"},
         "unknown command 'sum\\u0085product'"},  // C1 as UTF-8
        {{"sum\x9b"
          "2J"},
         "unknown command 'sum\\x9b2J'"},  // a stray C1 byte
        {{"product", std::string(5000, 'x')}, "not '" + std::string(40, 'x') + "\u2026'"},
        {{"power", "sh", "64", "--seed", "3"}, "give --check too"},
    };
    for (const BadCase& c : cases) {
        const ProgramRun run = runFormula(c.args);
        EXPECT_EQ(run.status, 2) << c.message;
        EXPECT_EQ(run.out, "") << c.message;
        EXPECT_NE(run.err.find(c.message), std::string::npos) << run.err;
        EXPECT_EQ(run.err.find('\n'), run.err.size() - 1) << "one line: " << run.err;
    }
}

TEST(VestrelFormula, CheckReportsOneLineAndPasses) {
    const ProgramRun run = runFormula({"power", "sh", "64", "--check", "--seed=2"});
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.out.rfind("check power sh 64: 16 points (seed 2), up to ", 0), 0u) << run.out;
    EXPECT_TRUE(run.out.ends_with(", bound 1e-30, passed\n")) << run.out;
    EXPECT_EQ(run.err, "");
}

TEST(VestrelFormula, AFailedWriteIsAFailure) {
    const std::string command =
        std::string(VESTREL_FORMULA_PATH) + " product sh 3 >/dev/full 2>/dev/null";
    const int status = std::system(command.c_str());
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 1);
}

TEST(VestrelFormula, VersionIsTheProjectVersion) {
    const ProgramRun run = runFormula({"--version"});
    EXPECT_EQ(run.status, 0);
    EXPECT_EQ(run.out, std::string("vestrel-formula ") + VESTREL_VERSION + "\n");
}

TEST(VestrelFormula, HelpGoesToStdout) {
    const ProgramRun run = runFormula({"--help"});
    EXPECT_EQ(run.status, 0);
    EXPECT_NE(run.out.find("vestrel-formula power sh|ch N"), std::string::npos);
    EXPECT_NE(
        run.out.find("exit status: 0 done, 1 a failed write or a failed --check, 2 bad usage"),
        std::string::npos);
    EXPECT_NE(run.out.find("amsmath"), std::string::npos);
    EXPECT_EQ(run.err, "");
}

}  // namespace
