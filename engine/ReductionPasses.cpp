#include "engine/ReductionPasses.h"

#include "engine/SignedDecimal.h"
#include "engine/Text.h"

namespace engine::passes {

namespace {

// One pass: the rewritten text is the text up to the first negative multiplier, then the
// rest of the text without its "-". Returns false when there is none.
bool negativeMultiplierPass(std::string& text) {
    const long long textLength = static_cast<long long>(text.size());
    std::string rewritten;
    rewritten.reserve(text.size() + 4);
    long long position = 1;
    while (position <= textLength) {
        rewritten.push_back(text[static_cast<std::size_t>(position - 1)]);
        if (charAt(text, position) == 'o') {
            rewritten += "s(";
            position += 2;
            if (charAt(text, position + 1) == '-') {
                rewritten.append(slice(text, position + 2, textLength));
                text = std::move(rewritten);
                return true;
            }
        }
        if (charAt(text, position) == 'i') {
            rewritten += "n(";
            position += 2;
            if (charAt(text, position + 1) == '-') {
                // sh(-mx) = -sh(mx): the sign in front of the name turns over.
                // The sign is read from the text, which may differ from the rewritten one
                // where "s(" or "n(" was written over other characters.
                const long long at = position - 4;
                if (at >= 1 && at <= static_cast<long long>(rewritten.size())) {
                    rewritten[static_cast<std::size_t>(at - 1)] =
                        charAt(text, at) == '-' ? '+' : '-';
                }
                rewritten.append(slice(text, position + 2, textLength));
                text = std::move(rewritten);
                return true;
            }
        }
        ++position;
    }
    return false;
}

// Position of the first occurrence of wanted at or after from, or the text's length + 1.
long long firstAtOrAfter(const std::string& text, char wanted, long long from) {
    const long long textLength = static_cast<long long>(text.size());
    for (long long position = from < 1 ? 1 : from; position <= textLength; ++position) {
        if (text[static_cast<std::size_t>(position - 1)] == wanted) {
            return position;
        }
    }
    return textLength + 1;
}

// One pass: the first term that has a twin absorbs it. Returns false when no term has one.
bool mergeTwinPass(std::string& text) {
    const long long textLength = static_cast<long long>(text.size());
    for (long long nameAt = 1; nameAt <= textLength; ++nameAt) {
        const int nameFirst = charAt(text, nameAt);
        const int nameSecond = charAt(text, nameAt + 1);
        if (!((nameFirst == 'c' || nameFirst == 's') && (nameSecond == 'o' || nameSecond == 'i'))) {
            continue;
        }
        const long long xAt = firstAtOrAfter(text, 'x', nameAt + 4);
        const std::string_view multiplier = slice(text, nameAt + 4, xAt - 1);
        const long long multiplierLength = static_cast<long long>(multiplier.size());
        const long long searchFrom = xAt + 1;

        long long twinAt = searchFrom;
        for (; twinAt <= textLength; ++twinAt) {
            if (charAt(text, twinAt - 1) == '(' && charAt(text, twinAt + multiplierLength) == 'x' &&
                slice(text, twinAt, twinAt + multiplierLength - 1) == multiplier) {
                break;
            }
        }
        if (twinAt > textLength) {
            continue;
        }

        long long beforeCoefficient = nameAt - 1;
        while (isDigitAt(text, beforeCoefficient)) {
            --beforeCoefficient;
        }
        SignedDecimal coefficient(beforeCoefficient >= 1 && charAt(text, beforeCoefficient) == '-',
                                  slice(text, beforeCoefficient + 1, nameAt - 1));
        coefficient.step(charAt(text, twinAt - 5) == '-');

        std::string merged;
        merged.reserve(text.size());
        merged.append(slice(text, 1, beforeCoefficient - 1));
        merged += coefficient.signedText();
        merged.append(slice(text, nameAt, twinAt - 6));
        merged.append(slice(text, twinAt + multiplierLength + 2, textLength));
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
