#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "engine/LiteralReduction.h"
#include "engine/PowerReduction.h"
#include "engine/Rules.h"

// Every engine routine on arbitrary bytes. The first byte splits the rest into two texts
// for the routines that take two. Properties: toDisplayNames never lengthens a text; swapSigns
// and swapSignsBeforeNames are their own inverses; the passes stay within a bound proportional to
// the text.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) {
        return 0;
    }
    const std::string all(reinterpret_cast<const char*>(data) + 1, size - 1);
    const std::size_t cut = all.empty() ? 0 : data[0] % (all.size() + 1);
    const std::string first = all.substr(0, cut), second = all.substr(cut);

    std::string text = all;
    text = engine::toDisplayNames(text);
    if (text.size() > all.size()) {
        std::abort();
    }
    text = all;
    text = engine::swapSigns(text);
    text = engine::swapSigns(text);
    if (text != all) {
        std::abort();
    }
    text = all;
    text = engine::swapSignsBeforeNames(text);
    text = engine::swapSignsBeforeNames(text);
    if (text != all) {
        std::abort();
    }

    std::string result;
    result = engine::multiplyTerms(first, second);
    for (auto rule :
         {engine::sinTimesSin, engine::cosTimesCos, engine::cosTimesSin, engine::sinTimesCos}) {
        result = rule(first, second);
    }

    for (auto routine : {engine::collapseArguments, engine::makeMultipliersPositive,
                         engine::collectLikeTerms, engine::finishPowerText}) {
        text = routine(all);
    }
    const long long length = static_cast<long long>(all.size());
    if (engine::literal::makeMultipliersPositive(all).passes > length) {
        std::abort();
    }
    if (engine::literal::collectLikeTerms(all).passes > length / 4) {
        std::abort();
    }
    return 0;
}
