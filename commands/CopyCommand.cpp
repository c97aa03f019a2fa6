#include "commands/CopyCommand.h"

namespace commands {

const std::optional<Formula>& panelFormula(const WindowCommands& commands, Panel panel) {
    return panel == Panel::Upper ? commands.upperFormula() : commands.lowerFormula();
}

std::optional<std::string> copyFormula(const WindowCommands& commands, Panel panel, Format format) {
    const std::optional<Formula>& formula = panelFormula(commands, panel);
    if (!formula) {
        return std::nullopt;
    }
    return formatFormula(*formula, format);
}

}  // namespace commands
