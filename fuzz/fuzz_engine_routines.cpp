#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "engine/LiteralReduction.h"
#include "engine/PowerReduction.h"
#include "engine/Rules.h"

// Every engine routine on arbitrary bytes. The first byte splits the rest into two texts
// for the routines that take two. Properties: uproshenie6 never lengthens a text; invert1
// and invert2 are their own inverses; the passes stay within a bound proportional to the
// text.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) {
        return 0;
    }
    const std::string all(reinterpret_cast<const char*>(data) + 1, size - 1);
    const std::size_t cut = all.empty() ? 0 : data[0] % (all.size() + 1);
    const std::string first = all.substr(0, cut), second = all.substr(cut);

    std::string text = all;
    engine::uproshenie6(text);
    if (text.size() > all.size()) {
        std::abort();
    }
    text = all;
    engine::invert1(text);
    engine::invert1(text);
    if (text != all) {
        std::abort();
    }
    text = all;
    engine::invert2(text);
    engine::invert2(text);
    if (text != all) {
        std::abort();
    }

    std::string result;
    engine::uproshenie1(first, second, result);
    for (auto rule : {engine::sinus1, engine::cosinus1, engine::cossinus1, engine::sincosinus1}) {
        rule(first, second, result);
    }

    for (auto routine :
         {engine::uproshenie2, engine::uproshenie3, engine::uproshenie4, engine::uproshenie5}) {
        text = all;
        routine(text);
    }
    const long long length = static_cast<long long>(all.size());
    text = all;
    if (engine::literal::uproshenie3(text) > length) {
        std::abort();
    }
    text = all;
    if (engine::literal::uproshenie4(text) > length / 4) {
        std::abort();
    }
    return 0;
}
