#pragma once

#include <string>

namespace engine::literal {

// The reduction passes exactly as they are defined: every pass scans from position 1,
// makes the first change it finds, rebuilds the text and starts again. They serve texts
// of any shape (a position outside the text holds no character) and are the reference the
// one-sweep forms in PowerReduction are checked against. Each returns the number of passes
// that changed the text.
long long uproshenie3(std::string& text);
long long uproshenie4(std::string& text);

}  // namespace engine::literal
