#pragma once

#include <cstdint>
#include <functional>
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
    // The right side that --check reads for a formula: its text form. A test puts a wrong
    // one in its place to see the command's verdict on a failed check.
    using RightSide = std::function<std::string(const formulas::Formula&)>;
    static std::string textForm(const formulas::Formula& formula);

    explicit FormulaCommand(RightSide rightSide = textForm);

    int run(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

    static const char* usage();

private:
    enum class Command { Product, Power, Quotient };

    int fail(std::ostream& err, const std::string& message);
    // The command, its kinds and N from the words; a message when they are no command.
    std::optional<std::string> readWords(const std::vector<std::string>& words);
    formulas::Formula formula() const;

    RightSide rightSide_;
    Command command_ = Command::Product;
    std::vector<std::string> kinds_;  // one for "product sh 3", each factor's for a mixed one
    int n_ = 0;
    std::optional<formulas::Format> format_;
    std::string formatWord_;  // the option that set the format, for a conflict's message
    bool check_ = false;
    std::optional<std::uint64_t> seed_;
};
