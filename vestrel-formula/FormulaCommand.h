#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <ostream>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "families/Identity.h"
#include "formulas/Format.h"
#include "vestrel-formula/CommandWords.h"
#include "vestrel-formula/MpfrLibrary.h"

// The command line of vestrel-formula: reads the arguments, writes one formula to out (with
// --check one report line in its place, or after it when a format or --identity is given),
// or one message to err. Returns the exit
// status: 0 done, 1 the check failed, 2 bad usage. A failed write is main's to report.
class FormulaCommand {
public:
    // The identity --check evaluates, from the one the command built: that identity itself.
    // A test alters it to see the command's verdict on a failed check.
    using IdentityToCheck = std::function<families::Identity(families::Identity)>;
    static families::Identity asBuilt(families::Identity identity) { return identity; }

    // mpfrLibrary: the file --check loads MPFR from.
    explicit FormulaCommand(const char* mpfrLibrary = MpfrLibrary::kName,
                            IdentityToCheck identityToCheck = asBuilt)
        : mpfrLibrary_(mpfrLibrary), identityToCheck_(std::move(identityToCheck)) {}

    // Where the command's text goes, piece by piece.
    using TextWriter = std::function<void(std::string_view)>;

    int run(const std::vector<std::string>& args, const TextWriter& out, const TextWriter& err);
    // The same into streams, as the tests and the fuzzer read it.
    int run(const std::vector<std::string>& args, std::ostream& out, std::ostream& err) {
        const auto into = [](std::ostream& stream) {
            return [&stream](std::string_view text) {
                stream.write(text.data(), static_cast<std::streamsize>(text.size()));
            };
        };
        return run(args, TextWriter(into(out)), TextWriter(into(err)));
    }

    static const char* usage();

private:
    int fail(const TextWriter& err, const std::string& message);
    std::optional<int> readArguments(const std::vector<std::string>& args,
                                     std::vector<std::string>& words, const TextWriter& out,
                                     const TextWriter& err);
    std::optional<std::string> readFormat(const std::string& arg,
                                          const std::optional<std::string>& name);
    int runCheck(const families::Identity& f, const std::vector<std::string>& words,
                 const TextWriter& out, const TextWriter& err);

    const char* mpfrLibrary_;
    IdentityToCheck identityToCheck_;
    CommandWords words_;
    std::optional<formulas::Format> format_;
    std::string formatWord_;  // the option that set the format, for a conflict's message
    bool check_ = false;
    bool identity_ = false;
    bool seedGiven_ = false;
    std::optional<std::uint64_t> seed_;
};
