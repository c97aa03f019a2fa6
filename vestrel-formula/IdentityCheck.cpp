#include "vestrel-formula/IdentityCheck.h"

#include <algorithm>
#include <atomic>
#include <bit>
#include <cmath>
#include <condition_variable>
#include <cstdlib>
#include <exception>
#include <mutex>
#include <new>
#include <optional>
#include <string_view>
#include <system_error>
#include <thread>
#include <vector>

#include "families/Identity.h"
#include "vestrel-formula/DescriptionEvaluator.h"
#include "vestrel-formula/OutOfMemory.h"

namespace {

constexpr int kMaxThreads = 64;

// ceil(log2(v)) for a finite v >= 1, from its bits.
long ceilLog2(double v) {
    const std::uint64_t bits = std::bit_cast<std::uint64_t>(v);
    const long exponent = static_cast<long>((bits >> 52) & 0x7ff) - 1023;
    return exponent + ((bits & ((std::uint64_t{1} << 52) - 1)) != 0 ? 1 : 0);
}

struct PointResult {
    double error = 0;
    long precision = 0;
};

PointResult checkPoint(const families::Identity& identity, const MpfrLibrary& mpfr,
                       const DescriptionEvaluator::Point& point) {
    PointResult result;
    double cancellation =
        DescriptionEvaluator(mpfr, kEstimateBits, point).compareSides(identity).cancellation;
    // The estimate's own rounding, a few units in the last place, is no cancellation.
    cancellation *= 1 - 0x1p-40;
    if (!std::isfinite(cancellation) || cancellation < 1) {
        cancellation = 1;
    }
    result.precision = std::min(128L + 32 + ceilLog2(cancellation), 1L << 16);
    result.error =
        DescriptionEvaluator(mpfr, result.precision, point).compareSides(identity).relativeError;
    return result;
}

std::uint64_t nextRandom(std::uint64_t& state) {
    std::uint64_t z = (state += 0x9e3779b97f4a7c15ULL);
    z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ULL;
    z = (z ^ (z >> 27)) * 0x94d049bb133111ebULL;
    return z ^ (z >> 31);
}

constexpr std::size_t kIndexedDraws = 65;

// The draw of x (0) and of x1 … x64 (their index).
std::optional<std::size_t> drawOf(const families::Variable& variable) {
    if (variable.letter() != "x") {
        return std::nullopt;
    }
    const std::string_view index = variable.index();
    if (index.empty()) {
        return 0;
    }
    std::size_t k = 0;
    for (const char c : index) {
        if (c < '0' || c > '9' || k >= kIndexedDraws) {
            return std::nullopt;
        }
        k = k * 10 + static_cast<std::size_t>(c - '0');
    }
    return k >= 1 && k < kIndexedDraws && index[0] != '0' ? std::optional<std::size_t>(k)
                                                          : std::nullopt;
}

// Room for what a thread's first use of MPFR allocates: its thread-local data, which the
// loader allocates then and without which it ends the process (status 127, not ours to give).
constexpr std::size_t kThreadDataRoom = 64 << 10;

// Has the loader allocate this thread's MPFR data from room that was there a moment before,
// freed to this thread's malloc arena just for it; false, and nothing taken, without room.
bool takeThreadData(const MpfrLibrary& mpfr) {
    void* room = std::malloc(kThreadDataRoom);
    if (!room) {
        return false;
    }
    std::free(room);
    mpfr.minExponent();
    return true;
}

// How spread's threads start: each answers whether it took its MPFR data, and all wait for
// go, so that no point's allocations take the room of a thread starting after them.
struct ThreadStarts {
    std::mutex lock;
    std::condition_variable changed;
    int answered = 0;
    bool lastReady = false, go = false;
};

// Starts up to wanted threads of threadMain(), each once the one before has answered; fewer
// where the system gives no more threads or there is no room for a thread's data.
template <class ThreadMain>
void startThreads(int wanted, ThreadStarts& starts, std::vector<std::thread>& threads,
                  const ThreadMain& threadMain) {
    // Reserved before any thread runs: a vector that failed to grow with threads in it
    // would end the program, joinable threads being destroyed.
    threads.reserve(static_cast<std::size_t>(std::max(wanted, 0)));
    for (int t = 1; t <= wanted; ++t) {
        try {
            threads.emplace_back(threadMain);
        } catch (const std::system_error&) {
            break;  // no more threads: those there are take the rest
        } catch (const std::bad_alloc&) {
            break;  // no memory for the thread's state: the same
        }
        std::unique_lock lock(starts.lock);
        starts.changed.wait(lock, [&] { return starts.answered == t; });
        if (!starts.lastReady) {
            break;  // no room for its MPFR data: it works no point, nor would another
        }
    }
    {
        const std::lock_guard lock(starts.lock);
        starts.go = true;
    }
    starts.changed.notify_all();
}

// Runs work(p) for every p below count, each in a thread of its own when threaded, and
// rethrows the first failure. The points cost the same, so a thread each ends them all
// together however many cores share them: 16 points on 15 cores take about 16/15 of one,
// where 15 threads taking the points in turn would take two.
template <class Work>
void spread(int count, bool threaded, const MpfrLibrary& mpfr, const Work& work) {
    std::atomic<int> next{0};
    std::exception_ptr failure;
    std::atomic<bool> failed{false};
    const auto worker = [&] {
        try {
            for (int p = next++; p < count; p = next++) {
                work(p);
            }
        } catch (...) {
            if (!failed.exchange(true)) {
                failure = std::current_exception();
            }
        }
        mpfr.freeCache();
    };
    ThreadStarts starts;
    const auto threadMain = [&] {
        const bool ready = takeThreadData(mpfr);
        std::unique_lock lock(starts.lock);
        ++starts.answered;
        starts.lastReady = ready;
        starts.changed.notify_all();
        starts.changed.wait(lock, [&] { return starts.go; });
        lock.unlock();
        if (ready) {
            worker();
        }
    };
    if (!takeThreadData(mpfr)) {
        endOutOfMemory("for the check's arithmetic");
    }
    std::vector<std::thread> threads;
    startThreads(threaded ? std::min(count, kMaxThreads) - 1 : 0, starts, threads, threadMain);
    worker();
    for (std::thread& t : threads) {
        t.join();
    }
    if (failure) {
        std::rethrow_exception(failure);
    }
}

}  // namespace

std::vector<DescriptionEvaluator::Point> checkPoints(const families::Identity& identity,
                                                     std::uint64_t seed, int points) {
    // Each point draws x, x1 … x64 in this order, as the check always has, then the other
    // variables in their order; the identity's variables take theirs from the draws.
    const std::vector<families::Variable> variables = families::variablesOf(identity);
    std::vector<std::size_t> draw;
    std::size_t others = kIndexedDraws;
    for (const families::Variable& variable : variables) {
        draw.push_back(drawOf(variable).value_or(others));
        others += drawOf(variable) ? 0 : 1;
    }
    std::uint64_t state = seed;
    std::vector<DescriptionEvaluator::Point> x(static_cast<std::size_t>(std::max(points, 0)));
    std::vector<double> drawn(others);
    for (DescriptionEvaluator::Point& point : x) {
        for (double& v : drawn) {
            const double u = static_cast<double>(nextRandom(state) >> 11) * 0x1p-53;
            v = (1.0 / 64 + u * (4 - 1.0 / 64)) * ((nextRandom(state) & 1) ? -1 : 1);
        }
        for (std::size_t k = 0; k < variables.size(); ++k) {
            point.emplace_back(variables[k], drawn[draw[k]]);
        }
    }
    return x;
}

CheckResult checkIdentity(const families::Identity& identity, std::uint64_t seed, int points,
                          const char* mpfrLibrary) {
    CheckResult result;
    const std::optional<MpfrLibrary> mpfr = MpfrLibrary::open(mpfrLibrary, result.unavailable);
    if (!mpfr) {
        return result;
    }
    const std::vector<DescriptionEvaluator::Point> x = checkPoints(identity, seed, points);
    std::vector<PointResult> found(x.size());
    spread(static_cast<int>(x.size()), mpfr->isThreadSafe() != 0, *mpfr, [&](int p) {
        found[static_cast<std::size_t>(p)] =
            checkPoint(identity, *mpfr, x[static_cast<std::size_t>(p)]);
    });
    for (const PointResult& point : found) {
        result.precision = std::max(result.precision, point.precision);
        result.largestRelativeError = std::max(result.largestRelativeError, point.error);
        ++result.points;
    }
    result.passed = result.largestRelativeError <= kCheckBound;
    return result;
}
