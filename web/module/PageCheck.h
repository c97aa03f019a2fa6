#pragma once

#include <string>
#include <vector>

// The numerical check needs MPFR, which the page does not have: in the check's place the
// page notes that it was asked for, and answers with a line that sends it to the command
// line.
void resetPageCheck();
bool pageCheckAsked();
std::string pageCheckMessage(const std::vector<std::string>& args);
