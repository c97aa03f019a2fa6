/*
 * Keeps the letters in one constant table, which greekLetters hands out whole and greekLetterOf
 * searches from the front. Both give views into static storage, so nothing is copied and the
 * results stay valid as long as the program runs.
 */
#include "families/GreekLetter.h"

#include <array>

namespace families {

namespace {

// The capitals that look like Latin ones have no LaTeX command of their own; φ and ε are
// written in the forms handbooks print.
constexpr std::array<GreekLetter, 48> kLetters = {{
    {"\u03b1", "alpha", "\\alpha"},
    {"\u03b2", "beta", "\\beta"},
    {"\u03b3", "gamma", "\\gamma"},
    {"\u03b4", "delta", "\\delta"},
    {"\u03b5", "epsilon", "\\varepsilon"},
    {"\u03b6", "zeta", "\\zeta"},
    {"\u03b7", "eta", "\\eta"},
    {"\u03b8", "theta", "\\theta"},
    {"\u03b9", "iota", "\\iota"},
    {"\u03ba", "kappa", "\\kappa"},
    {"\u03bb", "lambda", "\\lambda"},
    {"\u03bc", "mu", "\\mu"},
    {"\u03bd", "nu", "\\nu"},
    {"\u03be", "xi", "\\xi"},
    {"\u03bf", "omicron", "o"},
    {"\u03c0", "pi", "\\pi"},
    {"\u03c1", "rho", "\\rho"},
    {"\u03c3", "sigma", "\\sigma"},
    {"\u03c4", "tau", "\\tau"},
    {"\u03c5", "upsilon", "\\upsilon"},
    {"\u03c6", "phi", "\\varphi"},
    {"\u03c7", "chi", "\\chi"},
    {"\u03c8", "psi", "\\psi"},
    {"\u03c9", "omega", "\\omega"},
    {"\u0391", "Alpha", "\\mathrm{A}"},
    {"\u0392", "Beta", "\\mathrm{B}"},
    {"\u0393", "Gamma", "\\Gamma"},
    {"\u0394", "Delta", "\\Delta"},
    {"\u0395", "Epsilon", "\\mathrm{E}"},
    {"\u0396", "Zeta", "\\mathrm{Z}"},
    {"\u0397", "Eta", "\\mathrm{H}"},
    {"\u0398", "Theta", "\\Theta"},
    {"\u0399", "Iota", "\\mathrm{I}"},
    {"\u039a", "Kappa", "\\mathrm{K}"},
    {"\u039b", "Lambda", "\\Lambda"},
    {"\u039c", "Mu", "\\mathrm{M}"},
    {"\u039d", "Nu", "\\mathrm{N}"},
    {"\u039e", "Xi", "\\Xi"},
    {"\u039f", "Omicron", "\\mathrm{O}"},
    {"\u03a0", "Pi", "\\Pi"},
    {"\u03a1", "Rho", "\\mathrm{P}"},
    {"\u03a3", "Sigma", "\\Sigma"},
    {"\u03a4", "Tau", "\\mathrm{T}"},
    {"\u03a5", "Upsilon", "\\Upsilon"},
    {"\u03a6", "Phi", "\\Phi"},
    {"\u03a7", "Chi", "\\mathrm{X}"},
    {"\u03a8", "Psi", "\\Psi"},
    {"\u03a9", "Omega", "\\Omega"},
}};

}  // namespace

// The small letters come first, alpha to omega, then the capitals in the same order; a caller that
// shows the span as it stands shows that order.
std::span<const GreekLetter> greekLetters() {
    return kLetters;
}

// The whole string must match byte for byte, so a spelled name such as omega, a letter with an
// index after it or an empty string gives null. So do the final sigma, which the table leaves out,
// and the micro sign, whose code differs from that of mu.
const GreekLetter* greekLetterOf(std::string_view letter) {
    for (const GreekLetter& g : kLetters) {
        if (g.letter == letter) {
            return &g;
        }
    }
    return nullptr;
}

}  // namespace families
