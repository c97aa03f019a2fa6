#include "formulas/CFunctionFormat.h"

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "families/AdditionSum.h"
#include "families/Sum.h"
#include "formulas/CodeFormats.h"
#include "formulas/Frame.h"
#include "formulas/SumWriter.h"
#include "formulas/TextFormats.h"

namespace formulas {

namespace {

// The terms of one part: gcc -O2 takes a few hundred calls in one function in a fraction of a
// second, where tens of thousands in one expression take it minutes and gigabytes.
constexpr std::uint64_t kTermsPerPart = 256;
// Where a new part begins in the written sum: a character no term holds.
constexpr char kPartBreak = '\x01';

// A variable as the C form's terms name it: omega for ω.
std::string cName(const families::Variable& variable) {
    return renderedVariable(cStyle(), variable);
}

// The array of several variables: a name no variable takes (a variable is a letter, a Greek
// letter's name, an index), where x would stand for both the array and a variable x.
constexpr std::string_view kPoint = "point";

struct Parameters {
    std::vector<families::Variable> variables;
    std::string declaration;  // "double x" or "const double point[16]"
    std::string argument;     // what a part is called with: x or point
};

// An addition theorem's factors are the sine and the cosine of each variable, which the
// function computes once into s[k] and c[k]: its terms are then products of 16 numbers,
// where 2^15 terms of 16 calls each would take gcc minutes.
void arrayName(Sink& s, std::string_view name) {
    s.put(name == "sh" || name == "sin" ? "s" : "c");
}

void arrayIndex(Sink& s, const families::Variable& variable) {
    s.put(std::to_string(std::stoi(std::string(variable.index())) - 1));
}

SumStyle additionStyle() {
    SumStyle style = cStyle();
    style.name = arrayName;
    style.variable = arrayIndex;
    style.open = "[";
    style.close = "]";
    return style;
}

const families::AdditionSum* additionSum(const families::Identity& identity) {
    return dynamic_cast<const families::AdditionSum*>(identity.sum.get());
}

Parameters parametersOf(const families::Identity& identity) {
    Parameters p;
    p.variables = families::variablesOf(identity);
    // An addition theorem's variables stand in the array that its sines and cosines come from.
    if (p.variables.size() == 1 && !additionSum(identity)) {
        p.declaration = "double " + cName(p.variables[0]);
        p.argument = cName(p.variables[0]);
    } else {
        p.declaration =
            "const double " + std::string(kPoint) + "[" + std::to_string(p.variables.size()) + "]";
        p.argument = kPoint;
    }
    return p;
}

void writeFunctionStart(const std::string& name, const Parameters& p, bool addition, Sink& s) {
    s.put("static double ");
    s.put(name);
    s.put("(");
    const std::string n = std::to_string(p.variables.size());
    s.put(addition ? "const double s[" + n + "], const double c[" + n + "]" : p.declaration);
    s.put(") {\n");
    if (p.variables.size() > 1 && !addition) {
        for (std::size_t k = 0; k < p.variables.size(); ++k) {
            s.put("    const double ");
            s.put(cName(p.variables[k]));
            s.put(" = " + std::string(kPoint) + "[" + std::to_string(k) + "];\n");
        }
    }
    s.put("    return");
}

// The sum's terms one to a line, kTermsPerPart to a part function named prefix0, prefix1,
// ...; returns how many parts there are.
std::uint64_t writeParts(const families::Sum& sum, const std::string& prefix, const Parameters& p,
                         Sink& s) {
    const bool addition = dynamic_cast<const families::AdditionSum*>(&sum) != nullptr;
    std::uint64_t parts = 0;
    // The first term of a later part brings its sign onto a line of its own.
    const auto startPart = [&] {
        writeFunctionStart(prefix + std::to_string(parts++), p, addition, s);
    };
    const std::function<void(std::string_view)> pieces = [&](std::string_view piece) {
        for (std::size_t at; (at = piece.find(kPartBreak)) != std::string_view::npos;) {
            s.put(piece.substr(0, at));
            s.put(";\n}\n\n");
            startPart();
            piece.remove_prefix(at + 1);
        }
        s.put(piece);
    };
    SumStyle style = addition ? additionStyle() : cStyle();
    style.plusTerm = "\n        + ";
    style.minusTerm = "\n        - ";
    const std::string partBreak(1, kPartBreak);
    const LineBreaks breaks{.perLine = kTermsPerPart, .lineBreak = partBreak};
    startPart();
    s.put("\n        ");
    Sink terms(&pieces);
    writeSum(sum, style, terms, breaks);
    terms.flush();
    s.put(";\n}\n\n");
    return parts;
}

// The part functions' calls added, as the frame's sum.
void writeCalls(const std::string& prefix, std::uint64_t parts, const std::string& arguments,
                Sink& s) {
    for (std::uint64_t k = 0; k < parts; ++k) {
        s.put(k == 0 ? "" : (k % 4 == 0 ? "\n        + " : " + "));
        s.put(prefix + std::to_string(k) + "(" + arguments + ")");
    }
}

// The sines and cosines an addition theorem's parts take.
void writeSinesAndCosines(const families::AdditionSum& sum, const Parameters& p, Sink& s) {
    const bool hyperbolic = sum.family() == families::Family::Hyperbolic;
    const std::string n = std::to_string(p.variables.size());
    s.put("    double s[" + n + "], c[" + n + "];\n");
    s.put("    for (int k = 0; k < " + n + "; ++k) {\n");
    const std::string at = std::string(kPoint) + "[k]";
    s.put(hyperbolic ? "        s[k] = sinh(" + at + ");\n        c[k] = cosh(" + at + ");\n"
                     : "        s[k] = sin(" + at + ");\n        c[k] = cos(" + at + ");\n");
    s.put("    }\n");
}

constexpr FrameStyle kFunctionFrame{.sum = nullptr,
                                    .divisionOpen = "/",
                                    .divisionClose = ".0",
                                    .open = "(",
                                    .close = ")",
                                    .quotientOpen = "(",
                                    .quotientBar = ")/(",
                                    .quotientClose = ")"};

}  // namespace

void writeCFunction(const families::Identity& identity, Sink& s) {
    const Parameters p = parametersOf(identity);
    s.put("#include <math.h>\n\n/* formula: the right side of the identity of ");
    FrameStyle left = textFrame();
    left.equals = "";
    writeLeftSide(identity, left, s);
    s.put(", " + std::to_string(identity.sum->count()) + " terms");
    if (p.variables.size() > 1) {
        const std::string point(kPoint);
        s.put("; " + point + "[0] is " + p.variables[0].name() + ", " + point + "[" +
              std::to_string(p.variables.size() - 1) + "] is " + p.variables.back().name());
    }
    s.put(" */\n\n");
    const std::uint64_t numerator = writeParts(*identity.sum, "sum", p, s);
    const std::uint64_t denominator = identity.over ? writeParts(*identity.over, "over", p, s) : 0;
    s.put("double formula(");
    s.put(p.declaration);
    s.put(") {\n");
    const families::AdditionSum* addition = additionSum(identity);
    if (addition) {
        writeSinesAndCosines(*addition, p, s);
    }
    if (p.variables.size() > 1 && identity.commonFactor) {
        for (std::size_t k = 0; k < p.variables.size(); ++k) {
            s.put("    const double " + cName(p.variables[k]) + " = " + std::string(kPoint) + "[" +
                  std::to_string(k) + "];\n");
        }
    }
    s.put("    return ");
    FrameStyle frame = kFunctionFrame;
    frame.sum = &cStyle();
    writeFramed(
        identity, frame,
        [&](const families::Sum& sum, const SumStyle&, Sink& out) {
            const bool over = identity.over && &sum == identity.over.get();
            writeCalls(over ? "over" : "sum", over ? denominator : numerator,
                       addition ? "s, c" : p.argument, out);
        },
        s);
    s.put(";\n}\n");
}

}  // namespace formulas
