/*
 * Turns the words of a command line into a mathematical identity or a general formula, in two
 * stages. read checks the words and records what they name in the object; build or buildGeneral
 * then works from that state, so a successful read has to come first. Commands on a family of
 * functions are checked against a table of names and limits, while commands on a written
 * expression keep its text and parse it in build. Failures travel as an optional message in which
 * an empty optional means success, and the output argument is written on success alone.
 */
#include "vestrel-formula/CommandWords.h"

#include "families/Builders.h"
#include "families/Expansion.h"
#include "families/ExpressionReader.h"
#include "families/Factoring.h"
#include "families/Integration.h"
#include "families/Reduction.h"
#include "limits/Limits.h"
#include "messages/MessageText.h"

namespace {

// A command's word, the functions it takes and its largest N.
struct Limits {
    // Compared with the first word in read and put at the head of messages, so it must be exactly
    // what the user types.
    const char* name;
    // Own names, as canonicalName returns them: a spelling such as sinh in this list would never
    // match in takes. All four must be filled, since kindList and takes read all four.
    const char* kinds[4];
    // The largest N accepted, itself included; for a product of named factors it is the largest
    // number of factors.
    int maxN;
};

// The checks in read and the numbers in usage both come from these entries, so a changed limit
// reaches the help text as well.
const Limits productLimits{"product", {"sh", "ch", "sin", "cos"}, limits::kMaxWideProductFactors};
const Limits powerLimits{"power", {"sh", "ch", "sin", "cos"}, limits::kMaxWidePower};
const Limits quotientLimits{"quotient", {"th", "cth", "tg", "ctg"}, limits::kMaxQuotientFactors};
const Limits expandLimits{"expand", {"sh", "ch", "sin", "cos"}, limits::kMaxAdditionArguments};
const Limits multipleLimits{"multiple", {"sh", "ch", "sin", "cos"}, limits::kMaxMultiple};

std::string kindList(const Limits& limits) {
    return std::string(limits.kinds[0]) + ", " + limits.kinds[1] + ", " + limits.kinds[2] + " or " +
           limits.kinds[3];
}

// The names the handbooks of other countries and the programming languages give the
// functions, read as the system's own: sinh as sh, tan as tg.
std::string canonicalName(const std::string& word) {
    // The match is exact and case-sensitive. A word that is not listed, be it sh or an unknown
    // name, comes back unchanged and is left for takes to judge.
    static const struct {
        const char* other;
        const char* own;
    } kOtherNames[] = {{"sinh", "sh"},  {"cosh", "ch"}, {"tanh", "th"},
                       {"coth", "cth"}, {"tan", "tg"},  {"cot", "ctg"}};
    for (const auto& name : kOtherNames) {
        if (word == name.other) {
            return name.own;
        }
    }
    return word;
}

// Whether the command takes the function the word names.
bool takes(const Limits& limits, const std::string& word) {
    // Translating first lets sinh pass wherever sh does. This only answers yes or no, so a caller
    // that keeps the word has to store its canonicalName, as read and readNamedFactors do.
    const std::string name = canonicalName(word);
    for (const char* kind : limits.kinds) {
        if (name == kind) {
            return true;
        }
    }
    return false;
}

// A plain decimal number, digits only, within 1..maxN; 0 otherwise.
int plainNumber(const std::string& text, int maxN) {
    // Zero can stand for a refusal because N starts at 1, and the text "0" comes out as 0 by
    // itself. Leading zeros are accepted: "007" gives 7.
    if (text.empty()) {
        return 0;
    }
    int value = 0;
    for (char c : text) {
        if (c < '0' || c > '9') {
            return 0;
        }
        // Before this step value is at most maxN, so one more digit cannot overflow while maxN is
        // far below the int range. With maxN 64 the text "640" goes 6, 64, 640 and is refused at
        // the third digit.
        value = value * 10 + (c - '0');
        if (value > maxN) {
            return 0;  // and no overflow, however many digits follow
        }
    }
    return value;
}

// A product of the factors as named: product ch sh sh.
std::optional<std::string> readNamedFactors(const std::vector<std::string>& words,
                                            const Limits& limits, std::vector<std::string>& kinds) {
    // Starts at the third word because read has already checked the second one and put it into
    // kinds.
    for (std::size_t k = 2; k < words.size(); ++k) {
        if (!takes(limits, words[k])) {
            return "a product of named factors takes " + kindList(limits) + " for each, not " +
                   quotedArgument(words[k]);
        }
        // Tested before the push, so kinds never grows past maxN and the message can quote the
        // first factor that is too many.
        if (kinds.size() == static_cast<std::size_t>(limits.maxN)) {
            return "a product takes at most " + std::to_string(limits.maxN) + " factors; " +
                   quotedArgument(words[k]) + " is one more";
        }
        kinds.push_back(canonicalName(words[k]));
    }
    return std::nullopt;
}

}  // namespace

std::string CommandWords::usage() {
    const auto upTo = [](const Limits& limits) { return std::to_string(limits.maxN); };
    return "usage: vestrel-formula product sh|ch|sin|cos N    F(x1)...F(xN), N from 1 to " +
           upTo(productLimits) +
           "\n"
           "       vestrel-formula product F F ...            two to " +
           upTo(productLimits) +
           " factors, each sh or ch, or each sin or cos\n"
           "       vestrel-formula power sh|ch|sin|cos N      F(x)^N, N from 1 to " +
           upTo(powerLimits) +
           "\n"
           "       vestrel-formula quotient th|cth|tg|ctg N   T(x1)...T(xN), N from 1 to " +
           upTo(quotientLimits) +
           "\n"
           "       vestrel-formula expand sh|ch|sin|cos N     F(x1+...+xN), N from 1 to " +
           upTo(expandLimits) +
           "\n"
           "       vestrel-formula multiple sh|ch|sin|cos N   F(Nx), N from 1 to " +
           upTo(multipleLimits) +
           "\n"
           "       vestrel-formula reduce EXPR                EXPR's products and powers as sums\n"
           "                  of single functions, e.g. reduce 'sh(x)^3*ch(2y)', "
           "'V*I*cos(ωt+φ)^2'\n"
           "                  (sinh, cosh, tan ... too; powers sh^3(x), sh³(x), sh(x)**3; an\n"
           "                  expression that starts with - is given as ' -sh(x)' or '−sh(x)')\n"
           "       vestrel-formula expand EXPR                EXPR's functions of sums and "
           "multiples\n"
           "                  through those of the single variables, e.g. expand 'sh(2x+3y)',\n"
           "                  'th(x+y)', 'cos(a+b)^2' (whole multiples only: not x/2)\n"
           "       vestrel-formula integrate EXPR VAR         an antiderivative of EXPR in VAR,\n"
           "                  its arguments linear in VAR, e.g. integrate 'sh(x)^4' x,\n"
           "                  't*sin(ω*t)' t (the other variables constants, none zero)\n"
           "       vestrel-formula factor EXPR                a sum or difference of two like\n"
           "                  functions as a product, e.g. factor 'sh(x)+sh(y)'\n"
           "       N may be the letter n: the general formula for any n (text, unicode,\n"
           "       latex or mathml)\n";
}

// The commands on an engineer's expression; none when the words name a family's command.
std::optional<std::optional<std::string>> CommandWords::readExpressionCommand(
    const std::vector<std::string>& words) {
    // Relies on read having turned away an empty list. The outer optional says whether the words
    // were an expression command and the inner one carries its message, so success is an outer
    // value that holds an empty inner one.
    if (words[0] == "reduce") {
        return readExpression(words, Command::Reduction);
    }
    // "expand sh 16" names the family; "expand 'sh(2x+y)'" an expression.
    if (words[0] == "expand" && words.size() > 1 && words[1].find('(') != std::string::npos) {
        // Without a parenthesis, as in expand x+y, the words fall through to the family table,
        // where x+y is refused as a function name.
        return readExpression(words, Command::ExpressionExpansion);
    }
    if (words[0] == "integrate") {
        return readIntegral(words);
    }
    if (words[0] == "factor") {
        // Checked here because the message readExpression gives for too few words speaks of
        // reduce.
        if (words.size() < 2) {
            return std::optional<std::string>(
                "factor needs a sum or difference of two like functions, such as "
                "'sh(x)+sh(y)'");
        }
        return readExpression(words, Command::Factoring);
    }
    return std::nullopt;
}

std::optional<std::string> CommandWords::read(const std::vector<std::string>& words) {
    if (words.empty()) {
        return "give a command: product, power, quotient, expand, multiple, reduce, integrate or "
               "factor (see --help)";
    }
    // Must come before the table lookup: expand is also a family command, and expand 'sh(2x+y)'
    // would be refused there.
    if (const std::optional<std::optional<std::string>> expression = readExpressionCommand(words)) {
        return *expression;
    }
    const Limits* limits = nullptr;
    const struct {
        const Limits* limits;
        Command command;
    } commandWords[] = {{&productLimits, Command::Product},
                        {&powerLimits, Command::Power},
                        {&quotientLimits, Command::Quotient},
                        {&expandLimits, Command::Expansion},
                        {&multipleLimits, Command::MultipleAngle}};
    for (const auto& c : commandWords) {
        if (words[0] == c.limits->name) {
            command_ = c.command;
            limits = c.limits;
        }
    }
    if (!limits) {
        return "unknown command " + quotedArgument(words[0]) +
               "; commands are product, power, quotient, expand, multiple, reduce, integrate, "
               "factor";
    }
    const auto isKind = [&](const std::string& word) { return takes(*limits, word); };
    const std::string kinds = kindList(*limits);
    if (words.size() < 2) {
        return std::string(limits->name) + " needs " + kinds;
    }
    if (!isKind(words[1])) {
        return std::string(limits->name) + " takes " + kinds + ", not " + quotedArgument(words[1]);
    }
    // Replaces the kinds of an earlier read. Own names are stored because build hands them to
    // functionNamed.
    kinds_ = {canonicalName(words[1])};
    const std::string range = "N must be a whole number from 1 to " + std::to_string(limits->maxN);
    if (words.size() < 3) {
        return std::string(limits->name) + " " + words[1] + " needs N, a whole number from 1 to " +
               std::to_string(limits->maxN);
    }
    // A function as the third word means named factors: product ch sh sh gives three kinds and n_
    // = 3, whereas product sh 3 keeps one kind and takes n_ from the number.
    if (command_ == Command::Product && isKind(words[2])) {
        const std::optional<std::string> problem = readNamedFactors(words, *limits, kinds_);
        n_ = static_cast<int>(kinds_.size());
        return problem;
    }
    // With a further word after it, n is no general request; it then goes to plainNumber and is
    // refused as a number.
    general_ = words[2] == "n" && words.size() == 3;
    if (general_) {
        return std::nullopt;
    }
    n_ = plainNumber(words[2], limits->maxN);
    if (n_ == 0) {
        return range + ", not " + quotedArgument(words[2]);
    }
    // Looked at after N, so that product sh 0 x complains of the 0 and not of the x.
    if (words.size() > 3) {
        return "unexpected argument " + quotedArgument(words[3]) + "; " +
               std::string(limits->name) + " takes " + kinds + " and N only";
    }
    return std::nullopt;
}

// The expression may come as one word or, unquoted, as several: they are read as one.
std::optional<std::string> CommandWords::readExpression(const std::vector<std::string>& words,
                                                        Command command) {
    command_ = command;
    if (words.size() < 2) {
        return "reduce needs an expression, such as 'sh(x)*ch(y)'";
    }
    expression_.clear();
    for (std::size_t k = 1; k < words.size(); ++k) {
        // Single spaces go between the words: sh(x) + ch(y) given unquoted arrives as three words
        // and is stored as one text.
        expression_ += (k > 1 ? " " : "") + words[k];
    }
    return std::nullopt;
}

// integrate EXPR VAR: the last word the variable, those before it the expression.
std::optional<std::string> CommandWords::readIntegral(const std::vector<std::string>& words) {
    // The command, at least one word of expression and the variable make three.
    if (words.size() < 3) {
        return "integrate needs an expression and its variable, such as 'sh(x)^2' x";
    }
    // The command word stays in front because readExpression skips the first word it is given.
    std::vector<std::string> expression(words.begin(), words.end() - 1);
    // The result can be dropped: readExpression fails only on fewer than two words, and at least
    // two are left here after the variable is taken off.
    readExpression(expression, Command::Integral);
    const families::ReadExpression read = families::ExpressionReader().read(words.back());
    // The word goes through the expression reader and counts as a variable only if it is one term
    // without functions, with coefficient 1 and a single variable to the first power. A word read
    // as 2x, x^2 or x+y therefore fails one of these conditions.
    const bool variable = read.terms && read.terms->size() == 1 &&
                          (*read.terms)[0].factors.empty() &&
                          (*read.terms)[0].coefficient.number.isOne() &&
                          (*read.terms)[0].coefficient.variables.size() == 1 &&
                          (*read.terms)[0].coefficient.variables[0].exponent == 1;
    if (!variable) {
        return "integrate's last word is the variable, such as x or t, not " +
               quotedArgument(words.back());
    }
    // Taken from the parsed term, so the name has the form the reader itself gives to the
    // variables of the expression.
    integrationVariable_ = (*read.terms)[0].coefficient.variables[0].variable.name();
    return std::nullopt;
}

std::optional<std::string> CommandWords::buildReduction(families::Identity& identity) const {
    // The expression is parsed here and not in read, so a mistake in its syntax is reported by
    // build.
    families::ReadExpression read = families::ExpressionReader().read(expression_);
    if (!read.terms) {
        return read.problem;
    }
    // Reduction is the last branch and takes whatever is not tested before it, so a new expression
    // command needs a branch of its own here and a place in the condition at the top of build.
    families::Built built =
        command_ == Command::Integral
            ? families::integralIdentity(*read.terms, families::Variable(integrationVariable_))
        : command_ == Command::Factoring           ? families::factoredIdentity(*read.terms)
        : command_ == Command::ExpressionExpansion ? families::expandedIdentity(*read.terms)
                                                   : families::reductionIdentity(*read.terms);
    if (!built.identity) {
        return built.refusal;
    }
    identity = std::move(*built.identity);
    return std::nullopt;
}

std::optional<std::string> CommandWords::build(families::Identity& identity) const {
    // These commands leave kinds_ unused, and the code below needs at least one entry in it.
    if (command_ == Command::Reduction || command_ == Command::Integral ||
        command_ == Command::Factoring || command_ == Command::ExpressionExpansion) {
        return buildReduction(identity);
    }
    std::vector<families::Function> functions;
    for (const std::string& word : kinds_) {
        // The dereference relies on read having let through only names listed in the tables.
        functions.push_back(*families::functionNamed(word));
    }
    const families::Function first = functions[0];
    // One kind stands for n_ equal factors: product sin 3 becomes sin, sin, sin. Mixed products
    // have at least two kinds and are used as they are. After a general request n_ holds no N, so
    // buildGeneral is the one to call.
    if (functions.size() == 1) {
        functions.assign(static_cast<std::size_t>(n_), first);
    }
    families::Built built;
    switch (command_) {
        case Command::Product:
            built = families::productIdentity(functions);
            break;
        case Command::Power:
            built = families::powerIdentity(first, n_);
            break;
        case Command::Quotient:
            built = families::quotientIdentity(first, n_);
            break;
        case Command::Expansion:
            built = families::expansionIdentity(first, n_);
            break;
        case Command::MultipleAngle:
            built = families::multipleAngleIdentity(first, n_);
            break;
        // Already handed to buildReduction above; they are listed so that the switch names every
        // command.
        case Command::Reduction:
        case Command::Integral:
        case Command::Factoring:
        case Command::ExpressionExpansion:
            break;
    }
    if (!built.identity) {
        return built.refusal;
    }
    identity = std::move(*built.identity);
    return std::nullopt;
}

std::optional<std::string> CommandWords::buildGeneral(families::GeneralFormula& formula) const {
    // Indexed by the value of command_, so the order must be that of the first five enumerators of
    // Command: Quotient is 2 in both. The expression commands have no entry and must not get here.
    const families::IdentityKind kinds[] = {
        families::IdentityKind::Product, families::IdentityKind::Power,
        families::IdentityKind::Quotient, families::IdentityKind::Expansion,
        families::IdentityKind::MultipleAngle};
    std::string refusal;
    // One function is enough, because read sets general_ only when kinds_ holds a single name.
    std::optional<families::GeneralFormula> built = families::generalFormula(
        kinds[static_cast<int>(command_)], *families::functionNamed(kinds_[0]), refusal);
    if (!built) {
        return refusal;
    }
    formula = std::move(*built);
    return std::nullopt;
}
