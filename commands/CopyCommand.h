#pragma once

#include <optional>
#include <string>

#include "commands/WindowCommands.h"
#include "formulas/Format.h"

namespace commands {

// The window's two formula panels: the upper one shows products and quotients, the lower one
// powers.
enum class Panel { Upper, Lower };

// The formula the panel last drew, whole whatever part of it is in view; none while the panel
// shows no formula.
const std::optional<PanelFormula>& panelFormula(const WindowCommands& commands, Panel panel);

// That formula written in the format, its right side or the whole identity, for the
// clipboard; none while the panel shows none.
std::optional<std::string> copyFormula(const WindowCommands& commands, Panel panel,
                                       formulas::Format format,
                                       formulas::Sides sides = formulas::Sides::Right);

}  // namespace commands
