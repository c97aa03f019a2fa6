#pragma once

#include <iosfwd>
#include <string>
#include <vector>

#include "commands/Formula.h"

// The command line of vestrel-formula: reads the arguments, writes one formula line to
// out, or one message to err. Returns the exit status (0 done, 2 bad usage).
class FormulaCommand {
public:
    int run(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

    static const char* usage();

private:
    enum class Command { Product, Power, Quotient };

    int fail(std::ostream& err, const std::string& message);
    commands::Formula formula() const;

    Command command_ = Command::Product;
    std::string kind_;
    int n_ = 0;
    bool internal_ = false;
};
