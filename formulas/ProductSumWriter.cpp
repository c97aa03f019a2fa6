#include "formulas/ProductSumWriter.h"

#include <algorithm>
#include <string>
#include <vector>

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

// A term is its sign, a head that the signs of the first arguments decide and a tail that
// the last k signs decide: the 2^k tails are made once, the head once for each run of 2^k
// terms, so that each term costs three copies.
class RunWriter {
public:
    RunWriter(const families::ProductSum& terms, const SumStyle& style, const LineBreaks& breaks,
              bool tightArguments)
        : terms_(terms),
          style_(style),
          breaks_(breaks),
          n_(terms.factors()),
          k_(std::min(n_ / 2, 8)),
          tails_(std::uint64_t{1} << k_),
          plus_(tightArguments ? "{+}" : style.plusArgument),
          minus_(tightArguments ? "{-}" : style.minusArgument) {
        name_ = rendered(style.name, families::functionName(terms.function()));
        variables_.resize(static_cast<std::size_t>(n_) + 1);
        for (int j = 1; j <= n_; ++j) {
            variables_[static_cast<std::size_t>(j)] =
                renderedVariable(style, families::Variable::indexed(j));
        }
        makeTails();
    }

    void writeAll(Sink& s);

private:
    void makeTails();
    void makeHead(std::uint64_t t);
    // The run of terms from t, without what stands before its first term.
    template <class Out>
    void writeRun(std::uint64_t t, Out& out);
    // Where every sign is as long as the other sign of its place and the breaks inside a
    // run fall alike in every run, a run differs from the one before only in some of its
    // characters.
    bool runsShareTheirPlaces() const;
    void writeChangedInPlace(Sink& s);

    const families::ProductSum& terms_;
    const SumStyle& style_;
    const LineBreaks& breaks_;
    const int n_;
    const int k_;  // the factors n-k+1 .. n make the tail
    const std::uint64_t tails_;
    const std::string_view plus_, minus_;
    std::string name_;
    std::vector<std::string> variables_;
    std::vector<std::string> tail_;
    std::vector<bool> tailMinus_;
    std::string head_;
    std::vector<std::size_t> signAt_;  // where in the head each argument's sign stands
};

void RunWriter::makeTails() {
    tail_.assign(tails_, std::string());
    tailMinus_.assign(tails_, false);
    for (std::uint64_t low = 0; low < tails_; ++low) {
        if (k_ > 0) {
            tail_[low] = breaks_.insideTerm;
        }
        for (int j = n_ - k_ + 1; j <= n_; ++j) {
            tail_[low] += terms_.argumentMinus(low, j) ? minus_ : plus_;
            tail_[low] += variables_[static_cast<std::size_t>(j)];
        }
        tail_[low] += style_.close;
        tailMinus_[low] = terms_.termMinus(low);
    }
}

void RunWriter::makeHead(std::uint64_t t) {
    signAt_.assign(static_cast<std::size_t>(n_) + 1, 0);
    head_ = name_;
    head_ += style_.open;
    head_ += variables_[1];
    for (int j = 2; j <= n_ - k_; ++j) {
        signAt_[static_cast<std::size_t>(j)] = head_.size();
        head_ += terms_.argumentMinus(t, j) ? minus_ : plus_;
        head_ += variables_[static_cast<std::size_t>(j)];
    }
}

template <class Out>
void RunWriter::writeRun(std::uint64_t t, Out& out) {
    makeHead(t);
    const bool headMinus = terms_.termMinus(t);
    for (std::uint64_t low = 0; low < tails_; ++low) {
        if (low > 0) {
            out += termSeparator(breaks_, t + low);
        }
        if (t + low > 0) {
            out += headMinus != tailMinus_[low] ? style_.minusTerm : style_.plusTerm;
        }
        out += head_;
        out += tail_[low];
    }
}

bool RunWriter::runsShareTheirPlaces() const {
    const std::uint64_t perLine = breaks_.perLine;
    return plus_.size() == minus_.size() && style_.plusTerm.size() == style_.minusTerm.size() &&
           (perLine == 0 || (perLine <= tails_ && tails_ % perLine == 0) ||
            perLine % tails_ == 0) &&
           (breaks_.perDisplay == 0 || breaks_.perDisplay % tails_ == 0);
}

void RunWriter::writeAll(Sink& s) {
    std::string run;
    writeRun(0, run);
    s.put(run);
    if (terms_.count() == tails_) {
        return;
    }
    if (!runsShareTheirPlaces()) {
        for (std::uint64_t t = tails_; t < terms_.count(); t += tails_) {
            s.put(termSeparator(breaks_, t));
            writeRun(t, s);
        }
        return;
    }
    writeChangedInPlace(s);
}

// The second run is written out once and then changed in place for each next one.
void RunWriter::writeChangedInPlace(Sink& s) {
    std::string run;
    writeRun(tails_, run);
    // The start of each term's head in the run, its sign just before it.
    std::vector<std::size_t> headAt(tails_);
    const std::size_t termSign = style_.plusTerm.size();
    std::size_t at = 0;
    for (std::uint64_t low = 0; low < tails_; ++low) {
        if (low > 0) {
            at += termSeparator(breaks_, tails_ + low).size();
        }
        headAt[low] = at + termSign;
        at += termSign + head_.size() + tail_[low].size();
    }
    bool runMinus = terms_.termMinus(tails_);
    s.put(termSeparator(breaks_, tails_));
    s.put(run);
    for (std::uint64_t t = 2 * tails_; t < terms_.count(); t += tails_) {
        const std::uint64_t changed = t ^ (t - tails_);
        for (int j = 2; j <= n_ - k_; ++j) {
            if ((changed >> (n_ - j)) & 1) {
                const std::string_view sign = terms_.argumentMinus(t, j) ? minus_ : plus_;
                const std::size_t place = signAt_[static_cast<std::size_t>(j)];
                for (std::uint64_t low = 0; low < tails_; ++low) {
                    put(run, headAt[low] + place, sign);
                }
            }
        }
        const bool headMinus = terms_.termMinus(t);
        if (headMinus != runMinus) {
            runMinus = headMinus;
            for (std::uint64_t low = 0; low < tails_; ++low) {
                put(run, headAt[low] - termSign,
                    headMinus != tailMinus_[low] ? style_.minusTerm : style_.plusTerm);
            }
        }
        s.put(termSeparator(breaks_, t));
        s.put(run);
    }
}

}  // namespace

void writeProductSum(const families::ProductSum& terms, const SumStyle& style, Sink& s,
                     const LineBreaks& breaks, bool tightArguments) {
    RunWriter(terms, style, breaks, tightArguments).writeAll(s);
}

}  // namespace formulas
