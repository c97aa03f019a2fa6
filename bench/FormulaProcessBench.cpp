#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

extern char** environ;

// vestrel-formula as a user waits for it, a fresh process per run, against another program
// started alternately in the same iteration: its floor (bench/formula-speed.sh), a C program
// of the case's own that only writes the same bytes (the case's number in the folder
// VESTREL_FLOORS); a peer (bench/peer-speed.sh)
// given the same arguments; or, for a case with --check, vestrel-formula printing the
// formula it checks (bench/check-speed.sh). Their output is read to the end through a pipe,
// or thrown away by /dev/null with VESTREL_SINK=null.
namespace {

bool toNull() {
    const char* sink = std::getenv("VESTREL_SINK");
    return sink && std::string(sink) == "null";
}

// Seconds from the start of the process to its end, its output read or discarded.
double timeProcess(const std::vector<std::string>& args, std::vector<char>& buffer) {
    std::vector<char*> argv;
    for (const std::string& arg : args) {
        argv.push_back(const_cast<char*>(arg.c_str()));
    }
    argv.push_back(nullptr);
    int fds[2] = {-1, -1};
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    const bool null = toNull();
    if (null) {
        posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    } else {
        if (pipe(fds) != 0) {
            return -1;
        }
        posix_spawn_file_actions_adddup2(&actions, fds[1], 1);
        posix_spawn_file_actions_addclose(&actions, fds[0]);
    }
    const auto start = std::chrono::steady_clock::now();
    pid_t pid = 0;
    if (posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ) != 0) {
        return -1;
    }
    if (!null) {
        close(fds[1]);
        while (read(fds[0], buffer.data(), buffer.size()) > 0) {
        }
        close(fds[0]);
    }
    int status = 0;
    waitpid(pid, &status, 0);
    const auto end = std::chrono::steady_clock::now();
    posix_spawn_file_actions_destroy(&actions);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        return -1;
    }
    return std::chrono::duration<double>(end - start).count();
}

double median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    return values.empty() ? 0 : values[values.size() / 2];
}

enum class Against { Floor, Peer, Printing };

void runCase(benchmark::State& state, std::vector<std::string> formula,
             std::vector<std::string> other, Against against) {
    std::vector<char> buffer(1 << 16);
    std::vector<double> formulaTimes, otherTimes, ratios;
    bool otherFirst = false;
    for (auto _ : state) {
        double a = 0, b = 0;
        if (otherFirst) {
            b = timeProcess(other, buffer);
            a = timeProcess(formula, buffer);
        } else {
            a = timeProcess(formula, buffer);
            b = timeProcess(other, buffer);
        }
        otherFirst = !otherFirst;
        if (a < 0 || b < 0) {
            state.SkipWithError("a process failed");
            return;
        }
        state.SetIterationTime(a);
        formulaTimes.push_back(a);
        otherTimes.push_back(b);
        ratios.push_back(against == Against::Peer ? b / a : a / b);
    }
    // How many times longer vestrel-formula takes than its floor, the peer than
    // vestrel-formula, the check than printing: medians of the pairs' ratios.
    static const char* const names[][3] = {{"formula_ms", "floor_ms", "ratio"},
                                           {"formula_ms", "peer_ms", "peer_over_formula"},
                                           {"check_ms", "printing_ms", "check_over_printing"}};
    const auto& name = names[static_cast<int>(against)];
    state.counters[name[0]] = median(formulaTimes) * 1e3;
    state.counters[name[1]] = median(otherTimes) * 1e3;
    state.counters[name[2]] = median(ratios);
}

}  // namespace

int main(int argc, char** argv) {
    const char* formula = std::getenv("VESTREL_FORMULA");
    const char* floor = std::getenv("VESTREL_FLOORS");
    const char* peer = std::getenv("VESTREL_PEER");
    const char* cases = std::getenv("VESTREL_FORMULA_CASES");
    const Against against = floor ? Against::Floor : peer ? Against::Peer : Against::Printing;
    if (!formula || !cases) {
        std::fprintf(stderr,
                     "set VESTREL_FORMULA, VESTREL_FORMULA_CASES and VESTREL_FLOORS or "
                     "VESTREL_PEER (neither: --check against printing), or run "
                     "bench/formula-speed.sh, bench/peer-speed.sh or bench/check-speed.sh\n");
        return 2;
    }
    // One case a line: the arguments, then the size of the output in bytes.
    std::ifstream in(cases);
    std::string line;
    int index = 0;
    std::vector<char> buffer(1 << 16);
    while (std::getline(in, line)) {
        std::istringstream words(line);
        std::vector<std::string> args{formula};
        std::string word;
        while (words >> word) {
            args.push_back(word);
        }
        const double bytes = std::stod(args.back());
        args.pop_back();
        std::string name;
        for (std::size_t k = 1; k < args.size(); ++k) {
            name += (k > 1 ? " " : "") + args[k];
        }
        std::vector<std::string> other;
        int iterations = static_cast<int>(std::clamp(3e7 / (bytes + 1e5), 20.0, 300.0));
        if (against == Against::Floor) {
            other = {std::string(floor) + "/" + std::to_string(index)};
        } else {
            other = {against == Against::Peer ? peer : formula};
            for (std::size_t k = 1; k < args.size(); ++k) {
                if (against == Against::Peer || args[k] != "--check") {
                    other.push_back(args[k]);
                }
            }
            // A peer can take seconds: about ten seconds a case, at least three pairs.
            const double once = timeProcess(args, buffer) + timeProcess(other, buffer);
            iterations = static_cast<int>(std::clamp(10 / once, 3.0, 300.0));
        }
        benchmark::RegisterBenchmark(name.c_str(), runCase, args, other, against)
            ->UseManualTime()
            ->Unit(benchmark::kMillisecond)
            ->Iterations(iterations);
        ++index;
    }
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
