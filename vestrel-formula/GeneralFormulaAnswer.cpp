/*
 * Answers a request for n in place of a number: it turns down what needs a whole N, has the words
 * build the general formula, and writes it into text.
 */
#include "vestrel-formula/GeneralFormulaAnswer.h"

#include "formulas/GeneralFormulaWriter.h"

std::optional<std::string> generalFormulaAnswer(const CommandWords& words, formulas::Format format,
                                                bool identity, bool check, std::string& text) {
    // Comes before the format test, so --check is the reason given when both would refuse.
    if (check) {
        return "--check evaluates a formula at a whole N; give a number for N instead of n";
    }
    if (!formulas::writesGeneralFormula(format)) {
        const char* name = format == formulas::Format::C          ? "c"
                           : format == formulas::Format::Python   ? "python"
                           : format == formulas::Format::Internal ? "internal"
                                                                  : "latex-display";
        return std::string(
                   "the general formula for n is written as text, unicode, latex or "
                   "mathml, not ") +
               name + "; give a number for N";
    }
    families::GeneralFormula formula;
    // The words can still refuse here; text is left untouched on every refusal, so the caller may
    // use it only when nothing is returned.
    if (const std::optional<std::string> refusal = words.buildGeneral(formula)) {
        return refusal;
    }
    text = formulas::generalFormulaText(formula, format,
                                        identity ? formulas::Sides::Both : formulas::Sides::Right);
    return std::nullopt;
}
