/*
 * Turns a sum held as rows of whole numbers back into terms with named variables, one at a time by
 * position. The position goes through order_ to a table row, whose tag packs the index of the
 * variables' class and up to two functions. termRows unpacks these, and term builds the factors
 * from them, with fillArgument writing each argument.
 */
#include "families/RowSum.h"

#include "families/RowSingles.h"

namespace families {

RowSum::RowSum(Basis basis, std::vector<std::vector<Power>> classes, VectorTable table,
               std::size_t circularAt, Numbers numbers, std::vector<std::size_t> order)
    : basis_(std::move(basis)),
      classes_(std::move(classes)),
      table_(std::move(table)),
      circularAt_(circularAt),
      numbers_(std::move(numbers)),
      order_(std::move(order)) {}

// Overwrites the monomials already in argument and cuts off the surplus at the end, so a Term can
// be filled again; a row of zeros leaves no monomial.
void RowSum::fillArgument(const std::int64_t* row, Argument& argument) const {
    std::vector<Monomial>& monomials = argument.rewritable();
    std::size_t used = 0;
    for (std::size_t s = 0; s < basis_.monomials.size(); ++s) {
        if (row[s] == 0) {
            continue;
        }
        if (used == monomials.size()) {
            monomials.emplace_back();
        }
        Monomial& m = monomials[used++];
        m.coefficient = basis_.denominators[s].isOne()
                            ? Rational(Integer(row[s]))
                            : Rational(Integer(row[s]), basis_.denominators[s]);
        m.powers = basis_.monomials[s];
    }
    monomials.resize(used);
}

// The arguments returned point into row, so the caller's buffer must outlive the result.
RowSum::TermRows RowSum::termRows(std::uint64_t index, std::int64_t* row) const {
    const std::size_t k = order_[index];
    table_.rowInto(k, row);
    const std::uint32_t tag = table_.tag(k);
    TermRows rows{numbers_.large.empty() ? Integer(numbers_.small[k]) : numbers_.large[k],
                  tag >> 16,
                  0,
                  {},
                  {}};
    // Tag 0x2FF01 gives class 2, no first function (255) and Function(1), whose argument starts at
    // circularAt_; it becomes factor 0, as factors are packed without gaps.
    const std::uint32_t functions[2] = {(tag >> 8) & 255, tag & 255};
    for (int part = 0; part < 2; ++part) {
        if (functions[part] != kConstantTag) {
            rows.functions[rows.factors] = Function(functions[part]);
            rows.arguments[rows.factors] = row + (part == 0 ? 0 : circularAt_);
            ++rows.factors;
        }
    }
    return rows;
}

void RowSum::term(std::uint64_t index, Term& out) const {
    std::vector<std::int64_t> row(rowWidth());
    const TermRows rows = termRows(index, row.data());
    out.coefficient.number = Rational(rows.number);
    out.coefficient.variables = classes_[rows.variables];
    out.coefficient.over.reset();
    out.factors.resize(static_cast<std::size_t>(rows.factors));
    for (int f = 0; f < rows.factors; ++f) {
        Factor& factor = out.factors[static_cast<std::size_t>(f)];
        factor.function = rows.functions[f];
        factor.exponent = 1;
        fillArgument(rows.arguments[f], factor.argument);
    }
}

}  // namespace families
