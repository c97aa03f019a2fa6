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

// vestrel-formula as a user waits for it, a fresh process per run, against the floor: a C++
// program that only writes the same bytes, embedded in it. Both are started alternately in
// the same iteration and their output is read to the end through a pipe, or thrown away by
// /dev/null with VESTREL_SINK=null. bench/formula-speed.sh builds the floor and runs this.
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

void runCase(benchmark::State& state, std::vector<std::string> formula,
             std::vector<std::string> floor) {
    std::vector<char> buffer(1 << 16);
    std::vector<double> formulaTimes, floorTimes, ratios;
    bool floorFirst = false;
    for (auto _ : state) {
        double a = 0, b = 0;
        if (floorFirst) {
            b = timeProcess(floor, buffer);
            a = timeProcess(formula, buffer);
        } else {
            a = timeProcess(formula, buffer);
            b = timeProcess(floor, buffer);
        }
        floorFirst = !floorFirst;
        if (a < 0 || b < 0) {
            state.SkipWithError("a process failed");
            return;
        }
        state.SetIterationTime(a);
        formulaTimes.push_back(a);
        floorTimes.push_back(b);
        ratios.push_back(a / b);
    }
    state.counters["formula_ms"] = median(formulaTimes) * 1e3;
    state.counters["floor_ms"] = median(floorTimes) * 1e3;
    state.counters["ratio"] = median(ratios);
}

}  // namespace

int main(int argc, char** argv) {
    const char* formula = std::getenv("VESTREL_FORMULA");
    const char* floor = std::getenv("VESTREL_FLOOR");
    const char* cases = std::getenv("VESTREL_FORMULA_CASES");
    if (!formula || !floor || !cases) {
        std::fprintf(stderr,
                     "set VESTREL_FORMULA, VESTREL_FLOOR and VESTREL_FORMULA_CASES, or run "
                     "bench/formula-speed.sh\n");
        return 2;
    }
    // One case a line: the arguments, then the size of the output in bytes.
    std::ifstream in(cases);
    std::string line;
    int index = 0;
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
        const int iterations = static_cast<int>(std::clamp(3e7 / (bytes + 1e5), 20.0, 300.0));
        benchmark::RegisterBenchmark(name.c_str(), runCase, args,
                                     std::vector<std::string>{floor, std::to_string(index)})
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
