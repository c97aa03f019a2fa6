#include "formulas/SumWriter.h"

#include <algorithm>
#include <vector>

#include "formulas/DescribedSum.h"

namespace formulas {

namespace {

// Overwrites the characters at place with a sign of the same length; a sign is a few
// characters, which a loop copies faster than a call.
void put(std::string& text, std::size_t place, std::string_view sign) {
    char* at = text.data() + place;
    for (const char c : sign) {
        *at++ = c;
    }
}

}  // namespace

void writeSumText(std::string_view text, const SumStyle& style, Sink& s) {
    int depth = 0;
    bool first = true;
    for (std::size_t i = 0; i < text.size();) {
        const char c = text[i];
        if (c == '+' || c == '-') {
            const bool minus = c == '-';
            if (depth > 0) {
                s.put(minus ? style.minusArgument : style.plusArgument);
            } else if (!first) {
                s.put(minus ? style.minusTerm : style.plusTerm);
            } else if (minus) {
                s.put(style.firstMinus);
            }
            ++i;
            first = false;
            continue;
        }
        first = false;
        if (isDigit(c)) {
            const std::size_t from = i;
            while (i < text.size() && isDigit(text[i])) {
                ++i;
            }
            style.number(s, text.substr(from, i - from));
            if (i < text.size() && text[i] == 'x') {
                s.put(style.timesVariable);
            } else if (i < text.size() && isLetter(text[i])) {
                s.put(style.timesName);
            }
        } else if (c == 'x') {
            const std::size_t from = ++i;
            while (i < text.size() && isDigit(text[i])) {
                ++i;
            }
            style.variable(s, text.substr(from, i - from));
        } else if (isLetter(c)) {
            const std::size_t from = i;
            while (i < text.size() && isLetter(text[i]) && text[i] != 'x') {
                ++i;
            }
            style.name(s, text.substr(from, i - from));
        } else {
            if (c == '(') {
                ++depth;
                s.put(style.open);
            } else if (c == ')') {
                --depth;
                s.put(style.close);
            } else {
                style.other(s, c);
            }
            ++i;
        }
    }
}

std::string_view termSeparator(const LineBreaks& breaks, std::uint64_t t) {
    if (breaks.perDisplay != 0 && t % breaks.perDisplay == 0) {
        return breaks.displayBreak;
    }
    if (breaks.perLine != 0 && t % breaks.perLine == 0) {
        return breaks.lineBreak;
    }
    return breaks.betweenTerms;
}

std::string rendered(void (*piece)(Sink&, std::string_view), std::string_view text) {
    Sink s(nullptr);
    piece(s, text);
    return s.take();
}

// A product's sum, term by term from its factors. A term is its sign, a head that the
// signs of the first arguments decide and a tail that the last k signs decide: the 2^k tails
// are made once, the head once for each run of 2^k terms, so that each term costs three
// copies.
// The engine's and the families' products have the same accessors: factors(), count(),
// termMinus(t), argumentMinus(t, j).
template <class ProductTerms>
void writeProductTerms(const ProductTerms& terms, std::string_view displayName,
                       const SumStyle& style, Sink& s, const LineBreaks& breaks,
                       bool tightArguments) {
    const int n = terms.factors();
    const int k = std::min(n / 2, 8);  // the factors n-k+1 .. n make the tail
    const std::string name = rendered(style.name, displayName);
    std::vector<std::string> variables(static_cast<std::size_t>(n) + 1);
    for (int j = 1; j <= n; ++j) {
        variables[static_cast<std::size_t>(j)] = rendered(style.variable, std::to_string(j));
    }
    const std::string_view plus = tightArguments ? "{+}" : style.plusArgument;
    const std::string_view minus = tightArguments ? "{-}" : style.minusArgument;
    const std::uint64_t tails = std::uint64_t{1} << k;
    std::vector<std::string> tail(tails);
    std::vector<bool> tailMinus(tails);
    for (std::uint64_t low = 0; low < tails; ++low) {
        if (k > 0) {
            tail[low] = breaks.insideTerm;
        }
        for (int j = n - k + 1; j <= n; ++j) {
            tail[low] += terms.argumentMinus(low, j) ? minus : plus;
            tail[low] += variables[static_cast<std::size_t>(j)];
        }
        tail[low] += style.close;
        tailMinus[low] = terms.termMinus(low);
    }
    const auto separator = [&](std::uint64_t t) { return termSeparator(breaks, t); };
    // The head of the run from term t, and where in it each argument's sign stands.
    std::string head;
    std::vector<std::size_t> signAt(static_cast<std::size_t>(n) + 1, 0);
    const auto makeHead = [&](std::uint64_t t) {
        head = name;
        head += style.open;
        head += variables[1];
        for (int j = 2; j <= n - k; ++j) {
            signAt[static_cast<std::size_t>(j)] = head.size();
            head += terms.argumentMinus(t, j) ? minus : plus;
            head += variables[static_cast<std::size_t>(j)];
        }
    };
    // The run of terms from t, without what stands before its first term.
    const auto writeRun = [&](std::uint64_t t, auto& out) {
        makeHead(t);
        const bool headMinus = terms.termMinus(t);
        for (std::uint64_t low = 0; low < tails; ++low) {
            if (low > 0) {
                out += separator(t + low);
            }
            if (t + low > 0) {
                out += headMinus != tailMinus[low] ? style.minusTerm : style.plusTerm;
            }
            out += head;
            out += tail[low];
        }
    };
    // Where every sign is as long as the other sign of its place and the breaks inside a
    // run fall alike in every run, a run differs from the one before only in some of its
    // characters: the second run is written out once and then changed in place for each
    // next one.
    const bool samePlaces =
        plus.size() == minus.size() && style.plusTerm.size() == style.minusTerm.size() &&
        (breaks.perLine == 0 || (breaks.perLine <= tails && tails % breaks.perLine == 0) ||
         breaks.perLine % tails == 0) &&
        (breaks.perDisplay == 0 || breaks.perDisplay % tails == 0);
    std::string run;
    writeRun(0, run);
    s.put(run);
    if (terms.count() == tails) {
        return;
    }
    if (!samePlaces) {
        for (std::uint64_t t = tails; t < terms.count(); t += tails) {
            s.put(separator(t));
            writeRun(t, s);
        }
        return;
    }
    run.clear();
    writeRun(tails, run);
    // The start of each term's head in the run, its sign just before it.
    std::vector<std::size_t> headAt(tails);
    const std::size_t termSign = style.plusTerm.size();
    {
        std::size_t at = 0;
        for (std::uint64_t low = 0; low < tails; ++low) {
            if (low > 0) {
                at += separator(tails + low).size();
            }
            headAt[low] = at + termSign;
            at += termSign + head.size() + tail[low].size();
        }
    }
    bool runMinus = terms.termMinus(tails);
    s.put(separator(tails));
    s.put(run);
    for (std::uint64_t t = 2 * tails; t < terms.count(); t += tails) {
        const std::uint64_t changed = t ^ (t - tails);
        for (int j = 2; j <= n - k; ++j) {
            if ((changed >> (n - j)) & 1) {
                const std::string_view sign = terms.argumentMinus(t, j) ? minus : plus;
                const std::size_t place = signAt[static_cast<std::size_t>(j)];
                for (std::uint64_t low = 0; low < tails; ++low) {
                    put(run, headAt[low] + place, sign);
                }
            }
        }
        const bool headMinus = terms.termMinus(t);
        if (headMinus != runMinus) {
            runMinus = headMinus;
            for (std::uint64_t low = 0; low < tails; ++low) {
                put(run, headAt[low] - termSign,
                    headMinus != tailMinus[low] ? style.minusTerm : style.plusTerm);
            }
        }
        s.put(separator(t));
        s.put(run);
    }
}

void writeProductSum(const engine::ProductTerms& terms, const SumStyle& style, Sink& s,
                     const LineBreaks& breaks, bool tightArguments) {
    writeProductTerms(terms, terms.function() == engine::HyperbolicFunction::Sh ? "sh" : "ch",
                      style, s, breaks, tightArguments);
}

void writeProductSum(const families::ProductSum& terms, const SumStyle& style, Sink& s,
                     const LineBreaks& breaks, bool tightArguments) {
    writeProductTerms(terms, families::functionName(terms.function()), style, s, breaks,
                      tightArguments);
}

void writeSum(const Formula& f, const SumStyle& style, Sink& s) {
    if (f.identity) {
        writeDescribedSum(*f.identity->sum, style, s);
    } else if (f.kind == FormulaKind::Product && !f.factorKinds.empty()) {
        writeProductSum(engine::ProductTerms(f.factorKinds), style, s);
    } else {
        writeSumText(f.bareSum(), style, s);
    }
}

bool hasFraction(const Formula& f) {
    return f.kind != FormulaKind::Quotient && f.coefficient != "1";
}

bool hasCommonFactor(const Formula& f) {
    return f.identity && f.identity->commonFactor;
}

void writeCommonFactor(const Formula& f, const SumStyle& style, Sink& s) {
    writeDescribedFactor(*f.identity->commonFactor, style, s);
}

}  // namespace formulas
