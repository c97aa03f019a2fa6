#pragma once

#include <optional>
#include <string>
#include <vector>

#include "families/GeneralFormula.h"
#include "families/Identity.h"

// The words of vestrel-formula's command line that name a formula: the command, its
// functions and N ("product sh 3", "product ch sh sh", "power cos 5") or reduce's
// expression, and the formula they name.
class CommandWords {
public:
    // The lines of the usage that list the commands, each with its largest N.
    static std::string usage();

    // Reads the words; a message when they are no command.
    std::optional<std::string> read(const std::vector<std::string>& words);
    // The identity of the words read; the builder's reason when it refuses the functions.
    std::optional<std::string> build(families::Identity& identity) const;
    // N was the letter n: the family's general formula, which buildGeneral makes.
    bool general() const { return general_; }
    std::optional<std::string> buildGeneral(families::GeneralFormula& formula) const;

private:
    enum class Command {
        Product,
        Power,
        Quotient,
        Expansion,
        MultipleAngle,
        Reduction,
        Integral,
        Factoring,
        ExpressionExpansion
    };

    std::optional<std::string> readExpression(const std::vector<std::string>& words,
                                              Command command);
    std::optional<std::string> readIntegral(const std::vector<std::string>& words);
    std::optional<std::optional<std::string>> readExpressionCommand(
        const std::vector<std::string>& words);
    std::optional<std::string> buildReduction(families::Identity& identity) const;

    Command command_ = Command::Product;
    std::vector<std::string> kinds_;  // one for "product sin 3", each factor's for a mixed one
    int n_ = 0;
    std::string expression_;           // reduce's, expand's, integrate's and factor's
    std::string integrationVariable_;  // integrate's
    bool general_ = false;
};
