#include "engine/PowerReduction.h"

#include <cstring>
#include <optional>
#include <utility>
#include <vector>

#include "engine/PowerTerms.h"
#include "engine/ReductionPasses.h"
#include "engine/SignedDecimal.h"
#include "engine/Text.h"

namespace engine {

std::string collapseArguments(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    const std::size_t size = text.size();
    for (std::size_t i = 0; i < size; ++i) {
        out.push_back(text[i]);
        if (text[i] != '(') {
            continue;
        }
        // The first variable carries no sign, so the count starts at 1.
        long long count = 1;
        std::size_t j = i + 1;
        for (; j < size && text[j] != ')'; ++j) {
            count += text[j] == '+' ? 1 : text[j] == '-' ? -1 : 0;
        }
        out += std::to_string(count);
        out += "x)";
        i = j;
    }
    return out;
}

std::optional<std::string> sweepMultipliersPositive(std::string_view text) {
    const auto parsed = parsePowerTerms(text);
    if (!parsed) {
        return std::nullopt;
    }
    const std::vector<PowerTerm>& terms = *parsed;
    // In a text of whole terms the passes reach the negative multipliers from left to
    // right and each pass changes only its own term, so one sweep does them all. A sin
    // term with a coefficient would have a digit turned into a sign: left to the passes.
    for (const PowerTerm& term : terms) {
        if (term.name == 's' && term.multiplier[0] == '-' && !term.coefficient.empty()) {
            return std::nullopt;
        }
    }
    std::string out;
    out.reserve(text.size());
    const std::string_view all(text);
    for (const PowerTerm& term : terms) {
        if (term.multiplier[0] != '-') {
            out.append(all.substr(term.begin, term.end - term.begin));
            continue;
        }
        const char sign = text[term.begin];
        out.push_back(term.name == 's' ? (sign == '-' ? '+' : '-') : sign);
        out.append(term.coefficient);
        out += term.name == 's' ? "sin(" : "cos(";
        out.append(term.multiplier.substr(1));
        out += "x)";
    }
    return out;
}

std::string makeMultipliersPositive(std::string_view text) {
    if (auto swept = sweepMultipliersPositive(text)) {
        return std::move(*swept);
    }
    return passes::makeMultipliersPositive(text).text;
}

std::optional<std::string> sweepLikeTerms(std::string_view text) {
    const auto parsed = parsePowerTerms(text);
    if (!parsed) {
        return std::nullopt;
    }
    const std::vector<PowerTerm>& terms = *parsed;
    // Gather the terms by multiplier text, in the order of first occurrence. A term that
    // is merged into an earlier one must carry no coefficient, as the passes read the
    // character in front of its name as its sign; otherwise the passes do the work.
    struct Group {
        std::size_t first;  // index into terms
        SignedDecimal value;
        bool merged = false;
    };
    std::vector<Group> groups;
    std::vector<std::size_t> groupOf(terms.size());
    for (std::size_t k = 0; k < terms.size(); ++k) {
        const PowerTerm& term = terms[k];
        std::size_t g = 0;
        while (g < groups.size() && terms[groups[g].first].multiplier != term.multiplier) {
            ++g;
        }
        if (g == groups.size()) {
            groups.push_back({k, SignedDecimal(text[term.begin] == '-', term.coefficient)});
        } else {
            if (!term.coefficient.empty()) {
                return std::nullopt;
            }
            groups[g].value.step(text[term.begin] == '-');
            groups[g].merged = true;
        }
        groupOf[k] = g;
    }
    std::string out;
    out.reserve(text.size());
    const std::string_view all(text);
    for (const Group& group : groups) {
        const PowerTerm& term = terms[group.first];
        if (!group.merged) {
            out.append(all.substr(term.begin, term.end - term.begin));
            continue;
        }
        out += group.value.signedText();
        const std::size_t name = term.begin + 1 + term.coefficient.size();
        out.append(all.substr(name, term.end - name));
    }
    return out;
}

std::string collectLikeTerms(std::string_view text) {
    if (auto swept = sweepLikeTerms(text)) {
        return std::move(*swept);
    }
    return passes::collectLikeTerms(text).text;
}

std::string finishPowerText(std::string_view text) {
    const long long textLength = static_cast<long long>(text.size());
    std::string out;
    out.reserve(text.size() + 1);
    long long zeroAt = 1;
    while (zeroAt <= textLength &&
           !(charAt(text, zeroAt) == '0' && charAt(text, zeroAt + 1) == 'x' &&
             charAt(text, zeroAt - 1) == '(')) {
        ++zeroAt;
    }
    if (zeroAt <= textLength) {
        // The term of multiplier 0: its sign and coefficient digits stand at beforeCoefficient
        // .. zeroAt - 5.
        long long beforeCoefficient = zeroAt - 5;
        while (isDigitAt(text, beforeCoefficient)) {
            --beforeCoefficient;
        }
        out.append(slice(text, 1, beforeCoefficient - 1));
        if (charAt(text, zeroAt - 2) == 's') {
            out.append(slice(text, beforeCoefficient,
                             zeroAt - 5));  // ch(0) = 1: the term becomes a constant
            if (beforeCoefficient == zeroAt - 5) {
                out.push_back('1');
            }
        }
        out.append(slice(text, zeroAt + 3, textLength));
    } else {
        out.assign(text);
    }

    // The leading sign goes, unless it is a minus.
    if (!out.empty() && out[0] != '-') {
        out.erase(0, 1);
    }

    std::string finished;
    finished.reserve(out.size());
    const long long outLength = static_cast<long long>(out.size());
    for (long long j = 1; j <= outLength; ++j) {
        if (!(charAt(out, j) == '1' && charAt(out, j - 1) == '(' && charAt(out, j + 1) == 'x')) {
            finished.push_back(out[static_cast<std::size_t>(j - 1)]);
        }
    }
    return finished;
}

namespace {

// The terms of one multiplier as collectLikeTerms leaves them.
struct MultiplierGroup {
    long long multiplier = 0;
    char name = 's';
    bool firstMinus = false;  // the sign of the first term, after makeMultipliersPositive
    long long value = 0;      // the signed count of the terms
    long long terms = 0;
};

// The first three steps of the chain in one sweep over a sum of terms name "(" arguments ")"
// joined by signs, where the name is sin or cos and the arguments hold no ")": the shape
// of every expansion. Its collapsed text, with the "+" in front, is made only of terms with
// a sign, no coefficient and a multiplier, which the one-sweep forms of the next two steps
// take; each term is read once, its multiplier counted and folded straight into its group.
// Any other text gives nothing.
std::optional<std::string> collectExpandedTerms(std::string_view text) {
    std::vector<MultiplierGroup> groups;
    std::vector<int> groupOf;  // by multiplier, 1 + index into groups; 0 for none yet
    const char* p = text.data();
    const char* const end = p + text.size();
    bool minus = false;  // the "+" put in front of the first term
    for (;;) {
        if (end - p < 5 || (std::memcmp(p, "sin(", 4) != 0 && std::memcmp(p, "cos(", 4) != 0)) {
            return std::nullopt;
        }
        const char name = *p;
        const char* const arguments = p + 4;
        const auto* close = static_cast<const char*>(
            std::memchr(arguments, ')', static_cast<std::size_t>(end - arguments)));
        if (close == nullptr) {
            return std::nullopt;
        }
        // The first variable carries no sign, so the count starts at 1.
        long long count = 1;
        for (const char* a = arguments; a < close; ++a) {
            count += (*a == '+') - (*a == '-');
        }
        // sh(-mx) = -sh(mx), ch(-mx) = ch(mx).
        if (count < 0) {
            count = -count;
            minus = name == 's' ? !minus : minus;
        }
        const std::size_t key = static_cast<std::size_t>(count);
        if (key >= groupOf.size()) {
            groupOf.resize(key + 1, 0);
        }
        if (groupOf[key] == 0) {
            groups.push_back({count, name, minus, 0, 0});
            groupOf[key] = static_cast<int>(groups.size());
        }
        MultiplierGroup& group = groups[static_cast<std::size_t>(groupOf[key] - 1)];
        group.value += minus ? -1 : 1;
        ++group.terms;

        p = close + 1;
        if (p == end) {
            break;
        }
        if (*p != '+' && *p != '-') {
            return std::nullopt;
        }
        minus = *p == '-';
        ++p;
    }

    std::string out;
    for (const MultiplierGroup& group : groups) {
        if (group.terms == 1) {
            out += group.firstMinus ? '-' : '+';
        } else {
            out += group.value < 0 ? '-' : '+';
            out += std::to_string(group.value < 0 ? -group.value : group.value);
        }
        out += group.name == 's' ? "sin(" : "cos(";
        out += std::to_string(group.multiplier);
        out += "x)";
    }
    return out;
}

}  // namespace

std::optional<std::string> sweepExpansion(std::string_view expanded) {
    if (const auto collected = collectExpandedTerms(expanded)) {
        return finishPowerText(*collected);
    }
    return std::nullopt;
}

std::string reducePower(std::string_view expanded) {
    if (auto swept = sweepExpansion(expanded)) {
        return std::move(*swept);
    }
    return finishPowerText(
        collectLikeTerms(makeMultipliersPositive("+" + collapseArguments(expanded))));
}

}  // namespace engine
