#pragma once

#include "families/Rational.h"
#include "families/TermAlgebra.h"

namespace families {

// What a multiplication of sums counts and refuses as it goes: the reading's limits, so
// that a power made another way is bounded and refused as the reading's products are.
class ProductCounter {
public:
    virtual ~ProductCounter() = default;
    // Before count products of terms, each of the weight ReadingWork.h gives.
    virtual void products(double count, double weight) = 0;
    // Before the product of two terms' numbers.
    virtual void product(const Rational& a, const Rational& b) = 0;
    // A product beyond a limit; does not return.
    [[noreturn]] virtual void refuse(ProductLimit limit) = 0;
    // After a like term's number has become sum: refuses a sum beyond the coefficients'
    // bits.
    virtual void collected(const Rational& sum) = 0;
};

}  // namespace families
