#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "testsupport/FormulaProgram.h"

namespace {

std::string slurp(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// The built program with its address space limited to bytes, as under `ulimit -v`.
FormulaRun runWithin(rlim_t bytes, const std::vector<std::string>& args) {
    const std::string base = (std::filesystem::temp_directory_path() /
                              ("vestrel-formula-oom-" + std::to_string(getpid())))
                                 .string();
    const std::string outPath = base + ".out", errPath = base + ".err";
    std::vector<std::string> argv{formulaProgramPath()};
    argv.insert(argv.end(), args.begin(), args.end());
    std::vector<char*> pointers;
    for (std::string& arg : argv) {
        pointers.push_back(arg.data());
    }
    pointers.push_back(nullptr);
    FormulaRun run;
    const pid_t pid = fork();
    if (pid == 0) {
        const rlimit limit{bytes, bytes};
        if (!std::freopen(outPath.c_str(), "w", stdout) ||
            !std::freopen(errPath.c_str(), "w", stderr) || setrlimit(RLIMIT_AS, &limit) != 0) {
            _exit(99);
        }
        execv(pointers[0], pointers.data());
        _exit(98);
    }
    waitpid(pid, &run.waitStatus, 0);
    run.status = WIFEXITED(run.waitStatus) ? WEXITSTATUS(run.waitStatus) : -1;
    run.out = slurp(outPath);
    run.err = slurp(errPath);
    std::remove(outPath.c_str());
    std::remove(errPath.c_str());
    return run;
}

// The smallest limit, in steps of 32 KiB, under which the loader maps the C library and the
// program's own code runs; below it the loader or the C++ runtime's start, not the program,
// answers (status 127, an abort, on some kernels a signal).
rlim_t loaderFloor() {
    for (rlim_t bytes = rlim_t{2} << 20; bytes < rlim_t{16} << 20; bytes += 32 << 10) {
        const FormulaRun run = runWithin(bytes, {"--version"});
        if (run.status == 0 && !run.out.empty()) {
            // Where the loader only just fits, the initial thread's storage and the
            // libraries' places vary from start to start: the sweep starts a little above.
            return bytes + (128 << 10);
        }
    }
    ADD_FAILURE() << "the program does not start under 16 MB";
    return rlim_t{16} << 20;
}

// Under any limit the program can start in, each of the largest commands either prints its
// formula or says in one line that memory ran out, with status 1: never a signal, GMP's
// abort, the C++ runtime's terminate or another status.
TEST(OutOfMemory, EveryLimitGivesTheFormulaOrOneLineAndStatusOne) {
    // Under valgrind (scripts/memcheck.sh follows the children) the program would start
    // inside valgrind, whose own memory the limits cut: there is nothing of the program's to see.
    const char* preload = std::getenv("LD_PRELOAD");
    if (preload && std::string_view(preload).find("vgpreload") != std::string_view::npos) {
        GTEST_SKIP() << "the limits are the program's, not valgrind's";
    }
    const std::vector<std::vector<std::string>> commands{
        {"product", "sh", "16"},
        {"expand", "sh", "16"},
        {"product", "sh", "16", "--check"},
        {"power", "sin", "64", "--check"},
        {"reduce", "(sh(x)+ch(y))^12"},
        {"product", "sh", "16", "--format", "c-function"},
        {"product", "sh", "16", "--format", "latex-display"},
    };
    const rlim_t floor = loaderFloor();
    std::vector<rlim_t> limits;
    for (rlim_t step = 0; step < 8; ++step) {
        limits.push_back(floor + step * (32 << 10));
    }
    for (const rlim_t megabytes : {4, 6, 8, 12, 20, 40, 80}) {
        limits.push_back(std::max(floor, megabytes << 20));
    }
    int formulas = 0, outOfMemory = 0;
    for (const std::vector<std::string>& command : commands) {
        for (const rlim_t bytes : limits) {
            const FormulaRun run = runWithin(bytes, command);
            std::string where;
            for (const std::string& word : command) {
                where += word + " ";
            }
            where += "under " + std::to_string(bytes >> 10) + " KiB";
            if (run.status == 0) {
                EXPECT_FALSE(run.out.empty()) << where;
                EXPECT_EQ(run.err, "") << where;
                ++formulas;
                continue;
            }
            ++outOfMemory;
            EXPECT_EQ(run.status, 1)
                << where << ", wait status " << run.waitStatus << ": " << run.err;
            EXPECT_EQ(run.err.rfind("vestrel-formula: out of memory ", 0), 0u) << where;
            EXPECT_EQ(std::count(run.err.begin(), run.err.end(), '\n'), 1) << where << run.err;
            EXPECT_EQ(run.err.back(), '\n') << where;
        }
    }
    // Both answers occur: the limits reach below what the largest need and above it.
    EXPECT_GT(formulas, 0);
    EXPECT_GT(outOfMemory, 0);
}

}  // namespace
