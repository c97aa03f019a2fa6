#pragma once

#include "families/Function.h"

namespace families {

// f^n(u) by its closed form, as reduce writes it: sh^n and sin^n from (e^u - e^-u)^n over 2^n
// and (2i)^n, ch^n and cos^n alike, the terms of e^((n-2k)u) and e^(-(n-2k)u) paired. For each
// k with 2k < n the term C(n,k)/2^(n-1) · single((n-2k)u), and for an even n the constant
// C(n,n/2)/2^n, each with its sign.
struct PowerClosedForm {
    Function single;  // the power's own function for an odd power of a sine, else the cosine
    bool sine = false;
    bool circular = false;
    // (2i)^-n leaves (-1)^((n-1)/2) on sin's odd powers and (-1)^(n/2) on its even ones.
    bool turned = false;
    int n = 0;

    PowerClosedForm(Function f, int exponent)
        : single(isSine(f) && exponent % 2 == 1 ? f : cosineOf(familyOf(f))),
          sine(isSine(f)),
          circular(familyOf(f) == Family::Circular),
          turned(sine && circular &&
                 ((exponent % 2 == 1 ? (exponent - 1) / 2 : exponent / 2) % 2 == 1)),
          n(exponent) {}

    bool termNegative(int k) const { return (sine && k % 2 == 1) != turned; }
    bool constantNegative() const { return sine && !circular && (n / 2) % 2 == 1; }
};

}  // namespace families
