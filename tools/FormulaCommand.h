#pragma once

#include <cstdint>
#include <iosfwd>
#include <optional>
#include <string>
#include <vector>

#include "formulas/Format.h"
#include "formulas/Formula.h"

// The command line of vestrel-formula: reads the arguments, writes one formula line to
// out (and with --check one report line after it), or one message to err. Returns the exit
// status: 0 done, 1 the check failed, 2 bad usage. A failed write is main's to report.
class FormulaCommand {
public:
    int run(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

    static const char* usage();

private:
    enum class Command { Product, Power, Quotient, Expansion, MultipleAngle };

    int fail(std::ostream& err, const std::string& message);
    // The command, its kinds and N from the words; a message when they are no command.
    std::optional<std::string> readWords(const std::vector<std::string>& words);
    // The formula of the command read; the builder's reason when it refuses the functions.
    std::optional<std::string> build(formulas::Formula& formula) const;

    Command command_ = Command::Product;
    std::vector<std::string> kinds_;  // one for "product sin 3", each factor's for a mixed one
    int n_ = 0;
    std::optional<formulas::Format> format_;
    std::string formatWord_;  // the option that set the format, for a conflict's message
    bool check_ = false;
    std::optional<std::uint64_t> seed_;
};
