#include <fuzzer/FuzzedDataProvider.h>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <random>
#include <string>

#include "engine/PowerReduction.h"
#include "engine/ReductionPasses.h"
#include "engine/Rules.h"
#include "fuzz/NotationValue.h"

namespace {

// An argument list in the notation from the bytes: one to six variables x1..x12, the first
// without a sign.
std::string argumentList(FuzzedDataProvider& bytes) {
    std::string list;
    const int count = bytes.ConsumeIntegralInRange(1, 6);
    for (int k = 0; k < count; ++k) {
        if (k > 0) {
            list += bytes.ConsumeBool() ? '+' : '-';
        }
        list += "x" + std::to_string(bytes.ConsumeIntegralInRange(1, 12));
    }
    return list;
}

// A product of one or two function terms, and a sum of up to four such products.
std::string product(FuzzedDataProvider& bytes) {
    std::string text;
    const int factors = bytes.ConsumeIntegralInRange(1, 2);
    for (int f = 0; f < factors; ++f) {
        text += bytes.ConsumeBool() ? "sin(" : "cos(";
        text += argumentList(bytes) + ")";
    }
    return text;
}

std::string sum(FuzzedDataProvider& bytes) {
    std::string text = product(bytes);
    for (int t = bytes.ConsumeIntegralInRange(0, 3); t > 0; --t) {
        text += bytes.ConsumeBool() ? '+' : '-';
        text += product(bytes);
    }
    return text;
}

double valueOf(const std::string& text, const notation::Point& x) {
    const auto v = notation::valueAt(text, x);
    if (!v) {
        std::abort();  // the routine left the notation
    }
    return *v;
}

// Equal up to rounding: the terms of either text may be far larger than their sum.
bool equal(double a, double b, const std::string& text, const notation::Point& x) {
    return std::fabs(a - b) <= 1e-12 * (*notation::boundAt(text, x) + 1.0) * 64;
}

// Each product-to-sum rule, on argument lists in the notation, writes twice the product it
// rewrites: 2 sh(P) sh(Q) = ch(P+Q) - ch(P-Q) and the like. Likewise multiplyTerms writes
// the product of a sum and a factor, and swapSignsBeforeNames on a sum with a sign in front
// of every term its negation. Checked at three random points.
void checkValues(const std::uint8_t* data, std::size_t size) {
    FuzzedDataProvider bytes(data, size);
    const std::string P = argumentList(bytes), Q = argumentList(bytes);
    const std::string S = sum(bytes), factor = product(bytes);
    std::mt19937 rng(bytes.ConsumeIntegral<std::uint32_t>());
    std::uniform_real_distribution<double> value(-2.0, 2.0);
    const struct {
        std::string (*rule)(std::string_view, std::string_view);
        const char* p;
        const char* q;
    } rules[] = {
        {engine::sinTimesSin, "sin(", "sin("},
        {engine::cosTimesCos, "cos(", "cos("},
        {engine::cosTimesSin, "cos(", "sin("},
        {engine::sinTimesCos, "sin(", "cos("},
    };
    for (int point = 0; point < 3; ++point) {
        notation::Point x;
        for (double& v : x) {
            v = value(rng);
        }
        for (const auto& r : rules) {
            const std::string rewritten = r.rule(P, Q);
            const double twice = 2 * valueOf(std::string(r.p) + P + ")" + r.q + Q + ")", x);
            if (!equal(valueOf(rewritten, x), twice, rewritten, x)) {
                std::abort();
            }
        }
        const double s = valueOf(S, x), f = valueOf(factor, x);
        const std::string multiplied = engine::multiplyTerms(S, factor);
        if (!equal(valueOf(multiplied, x), s * f, multiplied, x)) {
            std::abort();
        }
        const std::string negated = engine::swapSignsBeforeNames("+" + S);
        if (!equal(valueOf(negated, x), -s, negated, x)) {
            std::abort();
        }
    }
}

}  // namespace

// Every engine routine on arbitrary bytes: nothing may crash, toDisplayNames never
// lengthens a text, swapSigns and swapSignsBeforeNames are their own inverses, and the
// passes stay within a bound proportional to the text. The same bytes then build texts in
// the notation for the numeric checks above.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) {
        return 0;
    }
    checkValues(data, size);

    const std::string all(reinterpret_cast<const char*>(data) + 1, size - 1);
    const std::size_t cut = all.empty() ? 0 : data[0] % (all.size() + 1);
    const std::string first = all.substr(0, cut), second = all.substr(cut);

    std::string text = engine::toDisplayNames(all);
    if (text.size() > all.size()) {
        std::abort();
    }
    if (engine::swapSigns(engine::swapSigns(all)) != all) {
        std::abort();
    }
    if (engine::swapSignsBeforeNames(engine::swapSignsBeforeNames(all)) != all) {
        std::abort();
    }
    (void)engine::multiplyTerms(first, second);
    for (auto rule :
         {engine::sinTimesSin, engine::cosTimesCos, engine::cosTimesSin, engine::sinTimesCos}) {
        (void)rule(first, second);
    }
    for (auto routine : {engine::collapseArguments, engine::makeMultipliersPositive,
                         engine::collectLikeTerms, engine::finishPowerText}) {
        (void)routine(all);
    }
    const long long length = static_cast<long long>(all.size());
    if (engine::passes::makeMultipliersPositive(all).passes > length) {
        std::abort();
    }
    if (engine::passes::collectLikeTerms(all).passes > length / 4) {
        std::abort();
    }
    return 0;
}
