/*
 * Picks the panel's stored formula and passes its identity to the formatter, reading the window's
 * commands through a const reference.
 */
#include "commands/CopyCommand.h"

namespace commands {

const std::optional<PanelFormula>& panelFormula(const WindowCommands& commands, Panel panel) {
    return panel == Panel::Upper ? commands.upperFormula() : commands.lowerFormula();
}

std::optional<std::string> copyFormula(const WindowCommands& commands, Panel panel,
                                       formulas::Format format, formulas::Sides sides) {
    const std::optional<PanelFormula>& formula = panelFormula(commands, panel);
    // No formula gives nullopt, which a caller can tell from empty text.
    if (!formula) {
        return std::nullopt;
    }
    return formulas::formatIdentity(formula->identity, format, sides);
}

}  // namespace commands
