#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "engine/PowerReduction.h"
#include "engine/ReductionPasses.h"

namespace {

// Builds a power-form text from the bytes: each byte pair gives one term (sign, optional
// coefficient, name, multiplier from -12 to 12). At most 96 terms keep the pass-by-pass forms,
// which grow with the cube of the text, quick enough for many runs.
std::string powerText(const std::uint8_t* data, std::size_t size) {
    std::string text;
    size = size < 192 ? size : 192;
    for (std::size_t i = 0; i + 1 < size; i += 2) {
        const unsigned a = data[i], b = data[i + 1];
        text += (a & 1) ? '-' : '+';
        if (a & 2) {
            text += std::to_string((a >> 2) & 31);
        }
        text += (a & 128) ? "cos(" : "sin(";
        text += std::to_string(static_cast<int>(b % 25) - 12);
        text += "x)";
    }
    return text;
}

}  // namespace

// The whole power chain on arbitrary text must stop safely; on power-form texts the
// one-sweep routines must agree with the pass-by-pass forms.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // Texts that are not in the power form take the pass-by-pass forms; 512 bytes keep a run quick.
    (void)engine::reducePower(
        std::string(reinterpret_cast<const char*>(data), size < 512 ? size : 512));

    const std::string text = powerText(data, size);
    // The one-sweep forms by themselves, where they take the text.
    if (const auto swept = engine::sweepMultipliersPositive(text);
        swept && *swept != engine::passes::makeMultipliersPositive(text).text) {
        std::abort();
    }
    if (const auto swept = engine::sweepLikeTerms(text);
        swept && *swept != engine::passes::collectLikeTerms(text).text) {
        std::abort();
    }
    std::string fast = text, reference = text;
    fast = engine::makeMultipliersPositive(fast);
    reference = engine::passes::makeMultipliersPositive(reference).text;
    if (fast != reference) {
        std::abort();
    }
    fast = engine::collectLikeTerms(fast);
    reference = engine::passes::collectLikeTerms(reference).text;
    if (fast != reference) {
        std::abort();
    }
    fast = engine::finishPowerText(fast);
    return 0;
}
