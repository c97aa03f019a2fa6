#pragma once

#include <cstdint>
#include <vector>

#include "families/Sum.h"
#include "families/VectorTable.h"

namespace families {

// A reduced sum whose arguments are rows of whole numbers over the monomials' common
// denominators (see reduceOverRows): each term is made when it is asked for, into the
// caller's storage, so that neither the reduction nor a writer copies the 32768 arguments of
// 16 named variables that a long product reduces to.
class RowSum final : public Sum {
public:
    struct Basis {
        std::vector<std::vector<Power>> monomials;  // in monomialOrder
        std::vector<Integer> denominators;          // each monomial's, positive
    };

    // Each key's whole number: held in 64 bits where every one fits (small), else as
    // Integers (large), the other one empty.
    struct Numbers {
        std::vector<std::int64_t> small;
        std::vector<Integer> large;
    };

    // table's keys tag a term (coefficient class << 16 | hyperbolic tag << 8 | circular
    // tag, kConstantTag for no function) and row it by its hyperbolic argument from 0 and
    // its circular argument from circularAt; numbers holds key k's whole number at k, order
    // the keys in the sum's order.
    RowSum(Basis basis, std::vector<std::vector<Power>> classes, VectorTable table,
           std::size_t circularAt, Numbers numbers, std::vector<std::size_t> order);

    std::uint64_t count() const override { return order_.size(); }
    void term(std::uint64_t index, Term& out) const override;

    // A term as its rows, for a writer that reads it without making it.
    struct TermRows {
        Integer number;
        std::size_t variables;  // the coefficient's variables: classes()[variables]
        int factors;            // 0 to 2, a hyperbolic one before a circular one
        Function functions[2];
        const std::int64_t* arguments[2];  // rows over basis().monomials, in row
    };
    // row is room for rowWidth() numbers, which the arguments are written into.
    TermRows termRows(std::uint64_t index, std::int64_t* row) const;
    std::size_t rowWidth() const { return table_.width(); }
    const Basis& basis() const { return basis_; }
    const std::vector<std::vector<Power>>& classes() const { return classes_; }

private:
    void fillArgument(const std::int64_t* row, Argument& argument) const;

    Basis basis_;
    std::vector<std::vector<Power>> classes_;
    VectorTable table_;
    std::size_t circularAt_;
    Numbers numbers_;
    std::vector<std::size_t> order_;
};

}  // namespace families
