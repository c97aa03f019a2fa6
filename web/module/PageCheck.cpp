/*
 * Stands in for the command's numerical check: a request sets one file-wide flag and gets a result
 * marked unavailable. The flag outlives a run, so resetPageCheck() has to come before each run and
 * pageCheckAsked() after it; if set, the caller replaces the command's messages with
 * pageCheckMessage()'s line.
 */
#include "web/module/PageCheck.h"

#include "vestrel-formula/DoublePrecision.h"
#include "vestrel-formula/IdentityCheck.h"

namespace {

bool checkAsked = false;

}  // namespace

CheckResult checkIdentity(const families::Identity&, std::uint64_t, int, const char*) {
    checkAsked = true;
    CheckResult result;
    result.unavailable = "the page has no MPFR";
    return result;
}

// Never reached: the check above has no MPFR, and the command stops there.
std::string doublePrecisionReport(const families::Identity&, formulas::Format, const char*,
                                  std::uint64_t, const char*) {
    return "";
}

void resetPageCheck() {
    checkAsked = false;
}

bool pageCheckAsked() {
    return checkAsked;
}

std::string pageCheckMessage(const std::vector<std::string>& args) {
    std::string line =
        "vestrel-formula: --check evaluates with MPFR, which the page does not "
        "have; run it on the command line: vestrel-formula";
    for (const std::string& arg : args) {
        line += " " + arg;
    }
    return line + "\n";
}
