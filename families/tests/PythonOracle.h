#pragma once

#include <string>
#include <vector>

namespace families::testing {

// Runs python3 (the one CMake found) on the oracle script with a file of the questions, one a
// line, and returns its answers, one a line. Records a test failure, and returns no answers,
// when python3 was not found or did not finish cleanly.
std::vector<std::string> askPython(const std::string& scriptPath,
                                   const std::vector<std::string>& questions);

// The words of a line split at single spaces.
std::vector<std::string> splitWords(const std::string& line);

}  // namespace families::testing
