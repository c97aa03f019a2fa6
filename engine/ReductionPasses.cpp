#include "engine/ReductionPasses.h"

#include "engine/SignedDecimal.h"
#include "engine/Text.h"

namespace engine::passes {

namespace {

// One pass: R copies the text up to the first negative multiplier, then the rest of the
// text without its "-". Returns false when there is none.
bool negativeMultiplierPass(std::string& text) {
    const long long L = static_cast<long long>(text.size());
    std::string R;
    R.reserve(text.size() + 4);
    long long i = 1;
    while (i <= L) {
        R.push_back(text[static_cast<std::size_t>(i - 1)]);
        if (charAt(text, i) == 'o') {
            R += "s(";
            i += 2;
            if (charAt(text, i + 1) == '-') {
                R.append(slice(text, i + 2, L));
                text = std::move(R);
                return true;
            }
        }
        if (charAt(text, i) == 'i') {
            R += "n(";
            i += 2;
            if (charAt(text, i + 1) == '-') {
                // sh(-mx) = -sh(mx): the sign in front of the name turns over.
                // The sign is read from the text, which may differ from R where "s(" or
                // "n(" was written over other characters.
                const long long at = i - 4;
                if (at >= 1 && at <= static_cast<long long>(R.size())) {
                    R[static_cast<std::size_t>(at - 1)] = charAt(text, at) == '-' ? '+' : '-';
                }
                R.append(slice(text, i + 2, L));
                text = std::move(R);
                return true;
            }
        }
        ++i;
    }
    return false;
}

// Position of the first occurrence of c at or after from, or L + 1.
long long firstAtOrAfter(const std::string& text, char c, long long from) {
    const long long L = static_cast<long long>(text.size());
    for (long long p = from < 1 ? 1 : from; p <= L; ++p) {
        if (text[static_cast<std::size_t>(p - 1)] == c) {
            return p;
        }
    }
    return L + 1;
}

// One pass: the first term that has a twin absorbs it. Returns false when no term has one.
bool mergeTwinPass(std::string& text) {
    const long long L = static_cast<long long>(text.size());
    for (long long i = 1; i <= L; ++i) {
        const int c0 = charAt(text, i);
        const int c1 = charAt(text, i + 1);
        if (!((c0 == 'c' || c0 == 's') && (c1 == 'o' || c1 == 'i'))) {
            continue;
        }
        const long long x = firstAtOrAfter(text, 'x', i + 4);
        const std::string_view A = slice(text, i + 4, x - 1);
        const long long a = static_cast<long long>(A.size());
        const long long e = x + 1;

        long long p = e;
        for (; p <= L; ++p) {
            if (charAt(text, p - 1) == '(' && charAt(text, p + a) == 'x' &&
                slice(text, p, p + a - 1) == A) {
                break;
            }
        }
        if (p > L) {
            continue;
        }

        long long t = i - 1;
        while (isDigitAt(text, t)) {
            --t;
        }
        SignedDecimal v(t >= 1 && charAt(text, t) == '-', slice(text, t + 1, i - 1));
        v.step(charAt(text, p - 5) == '-');

        std::string merged;
        merged.reserve(text.size());
        merged.append(slice(text, 1, t - 1));
        merged += v.signedText();
        merged.append(slice(text, i, p - 6));
        merged.append(slice(text, p + a + 2, L));
        text = std::move(merged);
        return true;
    }
    return false;
}

}  // namespace

PassResult makeMultipliersPositive(std::string_view text) {
    PassResult result{std::string(text), 0};
    while (negativeMultiplierPass(result.text)) {
        ++result.passes;  // each pass removes one "-": at most one pass per character
    }
    return result;
}

PassResult collectLikeTerms(std::string_view text) {
    PassResult result{std::string(text), 0};
    while (mergeTwinPass(result.text)) {
        ++result.passes;  // each pass shortens the text by at least four characters
    }
    return result;
}

}  // namespace engine::passes
