/*
 * Writes general formulas, those stated for any n, as plain text, Unicode, LaTeX or MathML. Each
 * case of a formula becomes one line: its expression tree is walked recursively, every node
 * returning a finished string that its parent joins to the others. The node's kind selects the
 * method, and the format selects the spelling inside it. Sums over ranges, signs and subsets, and
 * the dotted lists such as x_1+...+x_n, share one method at the end of the walk.
 */
#include "formulas/GeneralFormulaWriter.h"

#include <string_view>

namespace formulas {

namespace {

using E = families::GeneralExpression;
using K = families::GeneralExpression::Kind;

// Unicode's superscripts and subscripts of the characters an exponent or index holds.
std::string shifted(std::string_view text, bool up, bool& all) {
    // The three tables run in parallel: the position of a character here is its index in kUp and
    // kDown, so an addition must go into all three at the same place.
    static constexpr std::string_view kPlain = "0123456789nki+-()=";
    static const char* const kUp[] = {"⁰", "¹", "²", "³", "⁴", "⁵", "⁶", "⁷", "⁸",
                                      "⁹", "ⁿ", "ᵏ", "ⁱ", "⁺", "⁻", "⁽", "⁾", "⁼"};
    static const char* const kDown[] = {"₀", "₁", "₂", "₃", "₄", "₅", "₆", "₇", "₈",
                                        "₉", "ₙ", "ₖ", "ᵢ", "₊", "₋", "₍", "₎", "₌"};
    std::string out;
    all = true;
    for (const char c : text) {
        const std::size_t at = kPlain.find(c);
        if (at == std::string_view::npos) {
            // One character without a raised or lowered form rejects the whole text, since a
            // half-shifted exponent would be misread. The caller sees all as false and falls back
            // to another notation.
            all = false;
            return {};
        }
        out += up ? kUp[at] : kDown[at];
    }
    return out;
}

// Holds nothing but the format, so one Writer can write any number of cases in turn. Strings
// passed between its methods are already in the target notation; in MathML they are markup and
// must not be wrapped as names again.
class Writer {
public:
    explicit Writer(Format format) : format_(format) {}

    std::string line(const families::GeneralCase& c, Sides sides) {
        // Only the right side is written as top, which puts spaces around the signs of its
        // outermost sum.
        std::string body = sides == Sides::Both ? write(c.left) + equals() + write(c.right, true)
                                                : write(c.right, true);
        // A case that holds for every n has neither parity, and the null pointer then leaves the
        // note out.
        const char* parity = c.parity == families::Parity::Odd    ? "odd"
                             : c.parity == families::Parity::Even ? "even"
                                                                  : nullptr;
        if (format_ == Format::Mathml) {
            if (parity) {
                body += std::string("<mspace width=\"1em\"/><mtext>(n ") + parity + ")</mtext>";
            }
            return "<math xmlns=\"http://www.w3.org/1998/Math/MathML\" display=\"block\"><mrow>" +
                   body + "</mrow></math>";
        }
        if (parity) {
            body += format_ == Format::Latex ? std::string("\\quad (n\\ \\text{") + parity + "})"
                                             : std::string("   (n ") + parity + ")";
        }
        return body;
    }

private:
    bool text() const { return format_ == Format::Text; }
    bool unicode() const { return format_ == Format::Unicode; }
    bool latex() const { return format_ == Format::Latex; }
    bool mathml() const { return format_ == Format::Mathml; }

    std::string equals() const { return mathml() ? "<mo>=</mo>" : " = "; }
    // LaTeX takes the plain text spelling here, as it has no branch of its own.
    std::string operatorSign(const char* text, const char* unicodeText, const char* mathmlCode) {
        return mathml()    ? std::string("<mo>") + mathmlCode + "</mo>"
               : unicode() ? unicodeText
                           : text;
    }
    std::string group(const std::string& inner) const {
        return mathml() ? "<mrow><mo>(</mo>" + inner + "<mo>)</mo></mrow>" : "(" + inner + ")";
    }
    std::string identifier(std::string_view name) const {
        // The size of S is stored as a single name, but MathML needs its bars as operators around
        // the letter.
        if (name == "|S|") {
            return mathml() ? "<mrow><mo>|</mo><mi>S</mi><mo>|</mo></mrow>" : "|S|";
        }
        return mathml() ? "<mi>" + std::string(name) + "</mi>" : std::string(name);
    }
    std::string indexedName(std::string_view name, const std::string& index) {
        // Any name other than x is written as an epsilon, which is why callers can pass plain "e".
        const bool epsilon = name != "x";
        if (mathml()) {
            return std::string("<msub><mi>") + (epsilon ? "&#x3B5;" : "x") + "</mi>" + index +
                   "</msub>";
        }
        if (latex()) {
            return std::string(epsilon ? "\\varepsilon" : "x") + "_{" + index + "}";
        }
        bool all = false;
        const std::string down = unicode() ? shifted(index, false, all) : std::string();
        // The flag stays false unless Unicode could lower the whole index, so plain text always
        // takes the index as it is. Index 2 of x gives x₂ in Unicode and x2 in text.
        return std::string(epsilon ? (unicode() ? "ε" : "e") : "x") + (all ? down : index);
    }

    std::string write(const E& e, bool top = false);
    std::string sum(const E& e, bool top);
    std::string product(const E& e);
    std::string power(const E& base, const E& exponent);
    std::string function(const E& e);
    std::string bigOperator(const E& e);
    std::string subsetSum(const E& e);
    std::string operatorBelow(bool product, const std::string& below, const std::string& above);
    std::string row(const std::vector<std::string>& pieces);

    Format format_;
};

std::string Writer::write(const E& e, bool top) {
    switch (e.kind) {
        case K::Number:
            if (mathml()) {
                return "<mn>" + std::to_string(e.number) + "</mn>";
            }
            // Unicode writes the real minus sign itself and then the digits of the positive value,
            // so -3 becomes −3. The power method has to turn that sign back before it can raise an
            // exponent.
            return e.number < 0 && unicode() ? "−" + std::to_string(-e.number)
                                             : std::to_string(e.number);
        case K::Symbol:
            return identifier(e.name);
        case K::Indexed:
            return indexedName(e.name, write(e.parts[0]));
        case K::Sum:
            return sum(e, top);
        case K::Negative:
            return operatorSign("-", "−", "&#x2212;") + write(e.parts[0]);
        case K::Product:
            return product(e);
        case K::Fraction:
            if (mathml()) {
                return "<mfrac>" + write(e.parts[0]) + write(e.parts[1]) + "</mfrac>";
            }
            if (latex()) {
                return "\\frac{" + write(e.parts[0]) + "}{" + write(e.parts[1]) + "}";
            }
            // With a slash, a sum on either side needs parentheses: (a+b)/2 would otherwise read
            // as a+b/2. The fraction bar of LaTeX and MathML already groups both sides.
            return (e.parts[0].kind == K::Sum ? group(write(e.parts[0])) : write(e.parts[0])) +
                   (unicode() ? "⁄" : "/") +
                   (e.parts[1].kind == K::Sum ? group(write(e.parts[1])) : write(e.parts[1]));
        case K::Power:
            return power(e.parts[0], e.parts[1]);
        case K::Binomial:
            if (mathml()) {
                return "<mrow><mo>(</mo><mfrac linethickness=\"0\">" + write(e.parts[0]) +
                       write(e.parts[1]) + "</mfrac><mo>)</mo></mrow>";
            }
            return latex() ? "\\binom{" + write(e.parts[0]) + "}{" + write(e.parts[1]) + "}"
                           : "C(" + write(e.parts[0]) + "," + write(e.parts[1]) + ")";
        case K::Floor:
            // The space after \rfloor ends the command name, so that a letter written next is not
            // read as part of it.
            return mathml()
                       ? "<mrow><mo>&#x230A;</mo>" + write(e.parts[0]) + "<mo>&#x230B;</mo></mrow>"
                   : latex()   ? "\\left\\lfloor " + write(e.parts[0]) + "\\right\\rfloor "
                   : unicode() ? "⌊" + write(e.parts[0]) + "⌋"
                               : "floor(" + write(e.parts[0]) + ")";
        case K::Apply:
        case K::ApplyPower:
            return function(e);
        // Every remaining kind is a big operator or a dotted list; a kind unknown there as well
        // yields an empty string.
        default:
            return bigOperator(e);
    }
}

// In MathML the pieces are joined into one mrow, because elements such as mfrac and msup count
// their children and would take each piece as a separate argument.
std::string Writer::row(const std::vector<std::string>& pieces) {
    std::string out = mathml() ? "<mrow>" : "";
    for (const std::string& piece : pieces) {
        out += piece;
    }
    return out + (mathml() ? "</mrow>" : "");
}

// a+b−c; the right side's own sum, between its sums, with spaces.
std::string Writer::sum(const E& e, bool top) {
    std::vector<std::string> pieces;
    for (std::size_t j = 0; j < e.parts.size(); ++j) {
        // A negative term is unwrapped and its minus used as the joining sign, so a, b and the
        // negative of c give a+b−c and not a+b+−c. The first term gets a sign only when it is
        // negative.
        const bool minus = e.parts[j].kind == K::Negative;
        const E& part = minus ? e.parts[j].parts[0] : e.parts[j];
        if (j > 0 || minus) {
            std::string sign =
                minus ? operatorSign("-", "−", "&#x2212;") : operatorSign("+", "+", "+");
            pieces.push_back(top && !mathml() ? " " + sign + " " : sign);
        }
        // A nested sum keeps its parentheses, without which a minus in front would apply to its
        // first term alone. The top flag is not passed down, so inner sums are written without
        // spaces.
        pieces.push_back(part.kind == K::Sum ? group(write(part)) : write(part));
    }
    return row(pieces);
}

// Factors side by side: a number, a letter or a parenthesis before a letter without a space
// (2k, nx, (n−2k)x), everything else with one (MathML's invisible times).
std::string Writer::product(const E& e) {
    std::vector<std::string> pieces;
    for (std::size_t j = 0; j < e.parts.size(); ++j) {
        const E& part = e.parts[j];
        if (j > 0) {
            const K before = e.parts[j - 1].kind;
            // The choice goes by the kinds of the two neighbours, not by their text. A number
            // before a letter closes up to 2k, but a letter before a function keeps the space, as
            // in n sh(x), where the two names would otherwise run together.
            const bool tight = (before == K::Number || before == K::Sum || before == K::Symbol) &&
                               (part.kind == K::Symbol || part.kind == K::Indexed);
            pieces.push_back(mathml() ? "<mo>&#x2062;</mo>" : tight ? "" : " ");
        }
        pieces.push_back(part.kind == K::Sum ? group(write(part)) : write(part));
    }
    return row(pieces);
}

std::string Writer::power(const E& base, const E& exponent) {
    // A negative number needs parentheses as a base, since -1^k reads as the negative of 1^k.
    const bool negativeBase = base.kind == K::Number && base.number < 0;
    if (mathml()) {
        return "<msup>" + (negativeBase ? group("<mn>&#x2212;1</mn>") : write(base)) +
               write(exponent) + "</msup>";
    }
    const std::string baseText = negativeBase ? group(write(base)) : write(base);
    const std::string exponentText = write(exponent);
    if (latex()) {
        // The extra braces make TeX attach the exponent to the whole of (-1) instead of to its
        // closing parenthesis alone.
        return (negativeBase ? "{" + baseText + "}" : baseText) + "^{" + exponentText + "}";
    }
    bool all = false;
    if (unicode()) {
        std::string plain = exponentText;
        // The table in shifted is searched one char at a time and lists only the ASCII minus, so
        // the real minus is replaced first. The exponent n−1 becomes n-1 and then ⁿ⁻¹.
        for (std::size_t at; (at = plain.find("−")) != std::string::npos;) {
            plain.replace(at, std::string_view("−").size(), "-");
        }
        const std::string up = shifted(plain, true, all);
        if (all) {
            return baseText + up;
        }
    }
    // Reached by plain text, and by Unicode when a character cannot be raised. The exponent |S| is
    // such a case: its bars are not in the table, and as a single symbol it is written ^|S|
    // without parentheses, while a compound exponent gets them.
    const bool atomic = exponent.kind == K::Number || exponent.kind == K::Symbol;
    return baseText + "^" + (atomic ? exponentText : "(" + exponentText + ")");
}

std::string Writer::function(const E& e) {
    const std::string name(families::functionName(e.function));
    const std::string argument = write(e.parts[0]);
    std::string head;
    if (mathml()) {
        // The exponent belongs to the name, between it and the argument, so the square of sh(x) is
        // sh²(x) in Unicode.
        head = e.kind == K::ApplyPower
                   ? "<msup><mi>" + name + "</mi>" + write(e.parts[1]) + "</msup>"
                   : "<mi>" + name + "</mi>";
        return "<mrow>" + head + "<mo>&#x2061;</mo>" + group(argument) + "</mrow>";
    }
    head = latex() ? "\\operatorname{" + name + "}" : name;
    if (e.kind == K::ApplyPower) {
        // The finished name is passed to power as a symbol, whose name is written unchanged
        // outside MathML. This reuses the superscript rules and their fallback instead of
        // repeating them.
        E named;
        named.kind = K::Symbol;
        named.name = head;
        head = power(named, e.parts[1]);
    }
    return head + group(argument);
}

// ∑ or ∏ with what runs below it and above it (none above when above is empty).
std::string Writer::operatorBelow(bool isProduct, const std::string& below,
                                  const std::string& above) {
    if (mathml()) {
        const std::string sign = isProduct ? "<mo>&#x220F;</mo>" : "<mo>&#x2211;</mo>";
        // Only below is wrapped in an mrow, so it may consist of several elements; above must
        // already be a single one, or munderover would have too many children.
        return above.empty()
                   ? "<munder>" + sign + "<mrow>" + below + "</mrow></munder>"
                   : "<munderover>" + sign + "<mrow>" + below + "</mrow>" + above + "</munderover>";
    }
    if (latex()) {
        return std::string(isProduct ? "\\prod" : "\\sum") + "_{" + below + "}" +
               (above.empty() ? "" : "^{" + above + "}") + " ";
    }
    if (unicode()) {
        return std::string(isProduct ? "∏" : "∑") + "[" + below +
               (above.empty() ? "" : "…" + above) + "] ";
    }
    // The trailing space of the text forms separates the operator from its term: k from 0 to n
    // gives "sum(k=0..n) ".
    return std::string(isProduct ? "prod" : "sum") + "(" + below +
           (above.empty() ? "" : ".." + above) + ") ";
}

// Σ over the subsets S ⊆ {1, …, n} of odd or even size.
std::string Writer::subsetSum(const E& e) {
    const std::string one = mathml() ? "<mn>1</mn>" : "1";
    const std::string n = identifier("n");
    const std::string comma = mathml() ? "<mo>,</mo>" : latex() ? ",\\ " : ", ";
    // Only MathML assembles the set from separate elements and needs the dots on their own; the
    // other forms spell them inside the set.
    const std::string lowDots = mathml() ? "<mo>&#x2026;</mo>" : "";
    const std::string set = mathml() ? "<mi>S</mi><mo>&#x2286;</mo><mo>{</mo>" + one +
                                           "<mo>,</mo>" + lowDots + "<mo>,</mo>" + n + "<mo>}</mo>"
                            : latex()   ? "S\\subseteq\\{1,\\ldots,n\\}"
                            : unicode() ? "S⊆{1,…,n}"
                                        : "S in {1..n}";
    // The word odd or even comes from the node's name. MathML trims ordinary spaces at the ends of
    // mtext, so a no-break space keeps it apart from |S|.
    const std::string size = identifier("|S|") + (mathml()  ? "<mtext>&#xA0;" + e.name + "</mtext>"
                                                  : latex() ? "\\ \\text{" + e.name + "}"
                                                            : " " + e.name);
    return row({operatorBelow(false, set + comma + size, ""), write(e.parts[0])});
}

std::string Writer::bigOperator(const E& e) {
    // x_1, x_n, ε_2, ε_n: the index a number or the letter n.
    const auto indexed = [&](const char* name, const char* index) {
        // Both the name and the number are filled, and write reads the one that fits the kind: "2"
        // becomes the number 2, "n" the symbol. Only the first character is looked at, so a
        // numeric index can have one digit.
        E i;
        i.kind = index[0] == 'n' ? K::Symbol : K::Number;
        i.name = index;
        i.number = index[0] - '0';
        E e;
        e.kind = K::Indexed;
        e.name = name;
        e.parts = {i};
        return write(e);
    };
    const auto x = [&](const char* index) { return indexed("x", index); };
    const auto epsilon = [&](const char* index) { return indexed("e", index); };
    const std::string plus = operatorSign("+", "+", "+");
    const std::string dots = mathml()    ? "<mo>&#x22EF;</mo>"
                             : latex()   ? "\\cdots "
                             : unicode() ? "⋯"
                                         : "...";
    const std::string comma = mathml() ? "<mo>,</mo>" : latex() ? ",\\ " : ", ";
    const std::string lowDots = mathml()    ? "<mo>&#x2026;</mo>"
                                : latex()   ? "\\ldots "
                                : unicode() ? "…"
                                            : "...";
    const std::string is = operatorSign("=", "=", "=");
    const std::string one = mathml() ? "<mn>1</mn>" : "1";
    const std::string n = identifier("n");
    switch (e.kind) {
        case K::RangeSum:
            // The parts are, in this order, the running index, its first value, its last value and
            // the term.
            return row({operatorBelow(false, write(e.parts[0]) + is + write(e.parts[1]),
                                      write(e.parts[2])),
                        write(e.parts[3])});
        case K::SignSum:
            // The signs start at ε_2 because x_1 carries none, in step with the SignedArguments
            // and SignProduct cases below.
            return row({operatorBelow(false,
                                      epsilon("2") + (mathml() ? "<mo>,</mo>" : ",") + lowDots +
                                          (mathml() ? "<mo>,</mo>" : ",") + epsilon("n") + is +
                                          operatorSign("+-", "±", "&#xB1;") + one,
                                      ""),
                        write(e.parts[0])});
        case K::SubsetSum:
            return subsetSum(e);
        case K::IndexProduct:
            return row({operatorBelow(true, identifier("i") + is + one, n), write(e.parts[0])});
        case K::InSubsetProduct:
        case K::OutSubsetProduct: {
            const bool in = e.kind == K::InSubsetProduct;
            const std::string member = mathml()  ? (in ? "<mo>&#x2208;</mo>" : "<mo>&#x2209;</mo>")
                                       : latex() ? (in ? "\\in " : "\\notin ")
                                       : unicode() ? (in ? "∈" : "∉")
                                                   : (in ? " in " : " not in ");
            // Membership in S replaces a range, so nothing stands above the operator.
            return row({operatorBelow(true, identifier("i") + member + identifier("S"), ""),
                        write(e.parts[0])});
        }
        case K::Arguments:
            return row({x("1"), plus, dots, plus, x("n")});
        case K::SignedArguments: {
            // Plain text needs the space, since e2x2 would read as one name; in Unicode and LaTeX
            // the subscript already separates the two. The text result is x1+e2 x2+...+en xn.
            const std::string gap = text() ? " " : mathml() ? "<mo>&#x2062;</mo>" : "";
            return row({x("1"), plus, epsilon("2"), gap, x("2"), plus, dots, plus, epsilon("n"),
                        gap, x("n")});
        }
        case K::SignProduct:
            return row({epsilon("2"), dots, epsilon("n")});
        default:
            return {};
    }
}

}  // namespace

// Ask this before calling generalFormulaText, which does not check the format itself.
bool writesGeneralFormula(Format format) {
    return format == Format::Text || format == Format::Unicode || format == Format::Latex ||
           format == Format::Mathml;
}

std::string generalFormulaText(const families::GeneralFormula& formula, Format format,
                               Sides sides) {
    Writer writer(format);
    std::string out;
    for (const families::GeneralCase& c : formula.cases) {
        // The line break goes between cases only, so the result has none at its end, and a formula
        // without cases gives an empty string. In MathML each line is a complete math element.
        out += out.empty() ? "" : "\n";
        out += writer.line(c, sides);
    }
    return out;
}

}  // namespace formulas
