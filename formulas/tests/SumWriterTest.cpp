#include "formulas/SumWriter.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/ProductTerms.h"
#include "families/Builders.h"
#include "families/Expansion.h"
#include "families/ExpressionReader.h"
#include "families/Reduction.h"
#include "families/RowSum.h"
#include "formulas/Format.h"
#include "formulas/LatexFormat.h"

namespace {

using families::Function;
using formulas::Format;
using formulas::formatIdentity;

// The same sum behind an interface the writers know no fast way for: its terms are written
// one after the other from the description.
class TermByTerm final : public families::Sum {
public:
    explicit TermByTerm(std::shared_ptr<const families::Sum> inner) : inner_(std::move(inner)) {}
    std::uint64_t count() const override { return inner_->count(); }
    void term(std::uint64_t index, families::Term& out) const override { inner_->term(index, out); }

private:
    std::shared_ptr<const families::Sum> inner_;
};

families::Identity described(families::Built built) {
    EXPECT_TRUE(built.identity) << built.refusal;
    return built.identity ? *built.identity : families::Identity{};
}

families::Identity termByTerm(families::Identity identity) {
    identity.sum = std::make_shared<TermByTerm>(identity.sum);
    return identity;
}

std::vector<Function> functionsOf(const std::string& pattern) {  // "cSs": cos sin sh
    std::vector<Function> functions;
    for (const char c : pattern) {
        functions.push_back(c == 's'   ? Function::Sh
                            : c == 'c' ? Function::Ch
                            : c == 'S' ? Function::Sin
                                       : Function::Cos);
    }
    return functions;
}

const Format kOneLineFormats[] = {Format::Text,    Format::Internal, Format::Latex, Format::Mathml,
                                  Format::Unicode, Format::C,        Format::Python};

// The products' runs changed in place and the addition theorems' factors made once per
// variable write what the terms written one by one from the description give, in every
// one-line format, to the largest N.
TEST(SumWriter, TheFastWaysWriteWhatTheTermsGiveOneByOne) {
    std::vector<families::Identity> identities;
    for (const char* pattern : {"SSSSSSSSSSSSSSSS", "CCCCCCCCCCCCCCCC", "CSCSCSCSCSCSCSCS",
                                "SSCSCCSSCCCS", "SC", "CS", "S", "scscscscscscscsc", "cs"}) {
        identities.push_back(described(families::productIdentity(functionsOf(pattern))));
    }
    for (const Function f : {Function::Sh, Function::Ch, Function::Sin, Function::Cos}) {
        for (const int n : {1, 2, 3, 7, 16}) {
            identities.push_back(described(families::expansionIdentity(f, n)));
        }
    }
    for (const families::Identity& f : identities) {
        const families::Identity slow = termByTerm(f);
        for (const Format format : kOneLineFormats) {
            EXPECT_TRUE(formatIdentity(f, format) == formatIdentity(slow, format))
                << f.n << " factors, kind " << static_cast<int>(f.kind) << ", format "
                << static_cast<int>(format);
        }
    }
}

// f written in every form, the page-fitting display and the C function among them, as its
// terms written one by one give.
void expectWrittenAsTermByTerm(const families::Identity& f, const char* text) {
    const families::Identity slow = termByTerm(f);
    for (const Format format : kOneLineFormats) {
        EXPECT_TRUE(formatIdentity(f, format) == formatIdentity(slow, format))
            << text << ", format " << static_cast<int>(format);
    }
    for (const Format format : {Format::LatexDisplay, Format::CFunction}) {
        EXPECT_TRUE(formatIdentity(f, format) == formatIdentity(slow, format))
            << text << ", format " << static_cast<int>(format);
    }
    // Breaks between terms, factors and an argument's monomials, as a display may ask for.
    for (const int perLine : {1, 2, 3}) {
        const formulas::LineBreaks breaks{.perLine = 5,
                                          .lineBreak = "<line>",
                                          .factorsPerLine = 1,
                                          .factorBreak = "<factor>",
                                          .monomialsPerLine = perLine,
                                          .argumentBreak = "<monomial>"};
        formulas::Sink fast(nullptr);
        formulas::writeSum(*f.sum, formulas::latexStyle(), fast, breaks);
        formulas::Sink plain(nullptr);
        formulas::writeTermByTerm(*f.sum, formulas::latexStyle(), plain, breaks);
        EXPECT_TRUE(fast.take() == plain.take()) << text << ", " << perLine << " per line";
    }
}

// A reduced expression's rows write what its terms written one by one give, in every form,
// the page-fitting display and the C function among them: numbers over a monomial's
// denominator (x/3, whose 3x/3 is the unit), variables in front, constants, both families.
TEST(SumWriter, TheRowsOfAReductionWriteWhatItsTermsGive) {
    const char* expressions[] = {
        "sh(x)^3*ch(2x+y)^4*sh(x-y)^5",
        "sh(x/3+y)*ch(x/3-2y/3)*sin(3z/2)",
        "sh(2x/3)*sh(4x/3)",
        "sh(x/3)*ch(2x/3)",  // sh(x): 3 over 3
        "V/R*sh(x/2)^2*cos(3t/4+1/2)",
        "x^2*y*sh(x)*ch(y)-x^2*y*sh(y)*ch(x)+3*z",
        "V*cos(\u03c9t+\u03c6)*I*cos(\u03c9t+\u03c6-\u03c8)",
        "sh(x1+x2)*ch(x2-x3)*sh(x3+x4)*ch(x4-x5)*sh(x5+x6)*ch(x6-x7)*sh(x7+x8)*ch(x8+x1)",
        "sh(x)-sh(x)+2",
    };
    for (const char* text : expressions) {
        const families::ReadExpression read = families::ExpressionReader().read(text);
        ASSERT_TRUE(read.terms) << text << ": " << read.problem;
        const families::Identity f = described(families::reductionIdentity(*read.terms));
        ASSERT_TRUE(dynamic_cast<const families::RowSum*>(f.sum.get())) << text;
        expectWrittenAsTermByTerm(f, text);
    }
}

// The families' sh and ch products, with their own signs, are the window's rewriting byte
// for byte: the engine's expansion of any mixed product in its internal names.
TEST(SumWriter, TheFamiliesHyperbolicProductsAreTheEngines) {
    for (const char* pattern :
         {"ssssssssssssssss", "cccccccccccccccc", "cscscscscscscscs", "sccsccssc", "ccs", "s"}) {
        const std::vector<Function> functions = functionsOf(pattern);
        std::vector<engine::HyperbolicFunction> kinds;
        for (const Function f : functions) {
            kinds.push_back(f == Function::Sh ? engine::HyperbolicFunction::Sh
                                              : engine::HyperbolicFunction::Ch);
        }
        const families::Identity family = described(families::productIdentity(functions));
        EXPECT_TRUE(engine::ProductTerms(kinds).internalText() ==
                    formatIdentity(family, Format::Internal))
            << pattern;
    }
}

// An expansion's held terms, each distinct factor written once and copied, write what its
// terms written one by one give, in every form: long sums of a few repeated factors, wide
// arguments, quotients, variables and fractions in front, a sine in front.
TEST(SumWriter, AnExpansionsHeldTermsWriteWhatTheyGiveOneByOne) {
    const char* expressions[] = {
        "ch(x+y+z+w)^4",  // a power of a sum alone: held as packed rows
        "sin(2t-u)^7",
        "ch(x+1)^6",
        "sh(-3x+5y)^3*cos(a-2b)",
        "th(x+y+z)",
        "3/4*V*ch(x-y)^3+sin(2t+1)/5",
        "sh(x1+x2+x3+x4+x5+x6+x7+x8+x9+x10)",
        "sh(3x)",
        "cos(x+y)^2+sin(x+y)^2",
    };
    for (const char* text : expressions) {
        const families::ReadExpression read = families::ExpressionReader().read(text);
        ASSERT_TRUE(read.terms) << text << ": " << read.problem;
        const families::Identity f = described(families::expandedIdentity(*read.terms));
        expectWrittenAsTermByTerm(f, text);
    }
}

}  // namespace
