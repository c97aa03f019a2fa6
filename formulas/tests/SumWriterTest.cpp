#include "formulas/SumWriter.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "formulas/Format.h"
#include "formulas/Formula.h"

namespace {

using engine::HyperbolicFunction;
using formulas::Format;
using formulas::formatFormula;

std::vector<HyperbolicFunction> kindsOf(const std::string& pattern) {  // "csS" -> ch sh sh
    std::vector<HyperbolicFunction> kinds;
    for (const char c : pattern) {
        kinds.push_back(c == 's' ? HyperbolicFunction::Sh : HyperbolicFunction::Ch);
    }
    return kinds;
}

// A product's formats are written from its factors, term after term, in runs changed in
// place; the same formula with its factors taken away is written from its sum's text, one
// character after another. Both ways agree for every format, the longest products included.
TEST(SumWriter, AProductFromItsFactorsEqualsItFromItsText) {
    const std::vector<std::vector<HyperbolicFunction>> products = {kindsOf("cscscscscscscscs"),
                                                                   kindsOf("ssssssssssssssss"),
                                                                   kindsOf("ccccccccccc"),
                                                                   kindsOf("sccsccssc"),
                                                                   kindsOf("cs"),
                                                                   kindsOf("s")};
    for (const std::vector<HyperbolicFunction>& kinds : products) {
        const formulas::Formula f = formulas::productFormula(kinds);
        formulas::Formula fromText = f;
        fromText.factorKinds.clear();
        for (const Format format : {Format::Text, Format::Internal, Format::Latex, Format::Mathml,
                                    Format::Unicode, Format::C, Format::Python}) {
            EXPECT_TRUE(formatFormula(f, format) == formatFormula(fromText, format))
                << kinds.size() << " factors, format " << static_cast<int>(format);
        }
    }
}

}  // namespace
