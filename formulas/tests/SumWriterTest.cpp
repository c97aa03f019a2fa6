#include "formulas/SumWriter.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/ProductTerms.h"
#include "families/Builders.h"
#include "formulas/Format.h"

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

}  // namespace
