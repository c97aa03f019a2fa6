#include "formulas/DescribedSum.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "families/Builders.h"
#include "formulas/Format.h"
#include "formulas/Formula.h"

namespace {

using families::Function;
using formulas::Format;
using formulas::formatFormula;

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

formulas::Formula described(families::Built built) {
    EXPECT_TRUE(built.identity) << built.refusal;
    return formulas::describedFormula(std::move(*built.identity));
}

formulas::Formula termByTerm(const formulas::Formula& f) {
    families::Identity identity = *f.identity;
    identity.sum = std::make_shared<TermByTerm>(identity.sum);
    return formulas::describedFormula(std::move(identity));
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
TEST(DescribedSum, TheFastWaysWriteWhatTheTermsGiveOneByOne) {
    std::vector<formulas::Formula> formulas;
    for (const char* pattern : {"SSSSSSSSSSSSSSSS", "CCCCCCCCCCCCCCCC", "CSCSCSCSCSCSCSCS",
                                "SSCSCCSSCCCS", "SC", "CS", "S", "scscscscscscscsc", "cs"}) {
        formulas.push_back(described(families::productIdentity(functionsOf(pattern))));
    }
    for (const Function f : {Function::Sh, Function::Ch, Function::Sin, Function::Cos}) {
        for (const int n : {1, 2, 3, 7, 16}) {
            formulas.push_back(described(families::expansionIdentity(f, n)));
        }
    }
    for (const formulas::Formula& f : formulas) {
        const formulas::Formula slow = termByTerm(f);
        for (const Format format : kOneLineFormats) {
            EXPECT_TRUE(formatFormula(f, format) == formatFormula(slow, format))
                << f.factors << " factors, kind " << static_cast<int>(f.kind) << ", format "
                << static_cast<int>(format);
        }
    }
}

// The families' sh and ch products, with their own signs, are the window's byte for byte in
// every format, the display included.
TEST(DescribedSum, TheFamiliesHyperbolicProductsAreTheWindows) {
    for (const char* pattern :
         {"ssssssssssssssss", "cccccccccccccccc", "cscscscscscscscs", "sccsccssc", "ccs", "s"}) {
        const std::vector<Function> functions = functionsOf(pattern);
        std::vector<engine::HyperbolicFunction> kinds;
        for (const Function f : functions) {
            kinds.push_back(f == Function::Sh ? engine::HyperbolicFunction::Sh
                                              : engine::HyperbolicFunction::Ch);
        }
        const formulas::Formula window = formulas::productFormula(kinds);
        const formulas::Formula family = described(families::productIdentity(functions));
        for (const Format format : kOneLineFormats) {
            EXPECT_TRUE(formatFormula(window, format) == formatFormula(family, format))
                << pattern << ", format " << static_cast<int>(format);
        }
        EXPECT_TRUE(formatFormula(window, Format::LatexDisplay) ==
                    formatFormula(family, Format::LatexDisplay))
            << pattern;
    }
}

}  // namespace
