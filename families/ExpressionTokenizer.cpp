/*
 * Turns typed text into a vector of tokens in one pass from left to right, stopping at the first
 * problem. The loop in split() looks at one byte: letters go to letters(), digits to number(),
 * ASCII signs are settled on the spot, and the rest is decoded as UTF-8 in character(). The
 * position at_ is shared by these methods, and they differ in who moves it: letters() and number()
 * advance it past what they took, while character() and superscript() leave it at the start of the
 * token and report a length for split() to add. Offsets and lengths count bytes, not characters.
 */
#include "families/ExpressionTokenizer.h"

#include <array>
#include <cstdio>

#include "families/GreekLetter.h"
#include "limits/Limits.h"

namespace families {

namespace {

using Kind = ExpressionToken::Kind;

// Several spellings may lead to one function: "sh" and "sinh" both give Function::Sh.
struct FunctionWord {
    std::string_view word;
    Function function;
};

// The handbook's names and the ones C and most programs use.
constexpr std::array<FunctionWord, 14> kFunctionWords = {{
    {"sh", Function::Sh},
    {"ch", Function::Ch},
    {"th", Function::Th},
    {"cth", Function::Cth},
    {"sin", Function::Sin},
    {"cos", Function::Cos},
    {"tg", Function::Tg},
    {"ctg", Function::Ctg},
    {"sinh", Function::Sh},
    {"cosh", Function::Ch},
    {"tanh", Function::Th},
    {"coth", Function::Cth},
    {"tan", Function::Tg},
    {"cot", Function::Ctg},
}};

// Plain ASCII ranges, so the answer does not depend on the locale, and the bytes of a multibyte
// character fail both tests whether char is signed or not. Those bytes thus reach character().
bool isLatinLetter(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

// An exact match with upper and lower case distinct, so "Sin" is no function. The pointer leads
// into the constant table and stays valid for the whole run.
const FunctionWord* functionWord(std::string_view word) {
    for (const FunctionWord& f : kFunctionWords) {
        if (f.word == word) {
            return &f;
        }
    }
    return nullptr;
}

const GreekLetter* greekNamed(std::string_view word) {
    for (const GreekLetter& g : greekLetters()) {
        if (g.name == word) {
            return &g;
        }
    }
    return nullptr;
}

// The code point at the start of text and its length in bytes; length 0 for bytes that are
// no UTF-8 (overlong forms, surrogates and beyond U+10FFFF included).
struct Character {
    char32_t code = 0;
    std::size_t length = 0;
};

// The text must not be empty, since its first byte is read at once; the callers check their
// position first. As an example, the bytes c2 b3 have length 2, the lead gives 0xc2 & 0x1f = 2,
// and (2 << 6) | 0x33 = 0xb3, a raised 3.
Character decode(std::string_view text) {
    const auto lead = static_cast<unsigned char>(text[0]);
    // Leads 0x80 to 0xbf are continuation bytes, and 0xc0 and 0xc1 could only begin overlong
    // two-byte forms, so these give 0. From 0xf5 on, the code would lie beyond U+10FFFF.
    const std::size_t length = lead < 0x80   ? 1
                               : lead < 0xc2 ? 0
                               : lead < 0xe0 ? 2
                               : lead < 0xf0 ? 3
                               : lead < 0xf5 ? 4
                                             : 0;
    // A character cut off by the end of the text is refused here, before the loop below reads its
    // missing bytes.
    if (length == 0 || length > text.size()) {
        return {};
    }
    // The shift leaves just the payload bits of the lead byte: 0x1f for two bytes, 0x0f for three,
    // 0x07 for four.
    char32_t code = length == 1 ? lead : lead & (0x7f >> length);
    for (std::size_t k = 1; k < length; ++k) {
        const auto next = static_cast<unsigned char>(text[k]);
        if ((next & 0xc0) != 0x80) {
            return {};
        }
        code = (code << 6) | (next & 0x3f);
    }
    // Two-byte overlong forms are already excluded by their lead, so only lengths 3 and 4 need the
    // test on the value.
    const bool overlong = (length == 3 && code < 0x800) || (length == 4 && code < 0x10000);
    if (overlong || (code >= 0xd800 && code <= 0xdfff) || code > 0x10ffff) {
        return {};
    }
    return {code, length};
}

// The digit a superscript stands for, -1 for none.
int superscriptDigit(char32_t code) {
    switch (code) {
        case 0x2070:
            return 0;
        case 0xb9:
            return 1;
        case 0xb2:
            return 2;
        case 0xb3:
            return 3;
        default:
            // Raised 1, 2 and 3 sit in Latin-1, apart from the others, which is why the range
            // starts at 0x2074: 0x2074 - 0x2070 = 4. The code 0x2071 between is no digit and gives
            // -1.
            return code >= 0x2074 && code <= 0x2079 ? static_cast<int>(code - 0x2070) : -1;
    }
}

std::string hexByte(unsigned char byte) {
    char text[8];
    std::snprintf(text, sizeof text, "\\x%02x", byte);
    return text;
}

// Printable ASCII is shown in quotes, other ASCII as a hex byte, since a control character would
// spoil the message, and anything beyond as its U+ code.
std::string shownCharacter(std::string_view text, Character c) {
    if (c.code >= 0x21 && c.code < 0x7f) {
        return "\"" + std::string(1, static_cast<char>(c.code)) + "\"";
    }
    char code[16];
    std::snprintf(code, sizeof code, c.code < 0x80 ? "\\x%02x" : "U+%04X",
                  static_cast<unsigned>(c.code));
    return c.code < 0x80 ? hexByte(static_cast<unsigned char>(text[0])) : std::string(code);
}

}  // namespace

std::string knownFunctionNames() {
    return "sh, ch, th, cth, sin, cos, tg, ctg (and sinh, cosh, tanh, coth, tan, cot)";
}

std::optional<ReadProblem> ExpressionTokenizer::split(std::string_view text,
                                                      std::vector<ExpressionToken>& tokens) {
    // A view is kept, not a copy, so the caller's text must outlive this call. Position and tokens
    // are reset, so one tokenizer can split many texts; after a problem the vector still holds the
    // tokens found before it.
    text_ = text;
    at_ = 0;
    tokens.clear();
    while (at_ < text_.size()) {
        const char c = text_[at_];
        if (c == ' ' || c == '\t' || c == '\n' || c == '\r') {
            ++at_;
            continue;
        }
        if (isLatinLetter(c)) {
            if (auto problem = letters(tokens)) {
                return problem;
            }
            continue;
        }
        if (isDigit(c)) {
            if (auto problem = number(tokens)) {
                return problem;
            }
            continue;
        }
        ExpressionToken token;
        token.offset = at_;
        token.length = 1;
        // Looked up before the switch so that "**" becomes one Caret of two bytes. In "***" the
        // first two make the Caret and the third is a Times.
        const bool power = c == '*' && at_ + 1 < text_.size() && text_[at_ + 1] == '*';
        switch (c) {
            case '+':
                token.kind = Kind::Plus;
                break;
            case '-':
                token.kind = Kind::Minus;
                break;
            case '*':
                token.kind = power ? Kind::Caret : Kind::Times;
                token.length = power ? 2 : 1;
                break;
            case '/':
                token.kind = Kind::Divide;
                break;
            case '^':
                token.kind = Kind::Caret;
                break;
            case '(':
                token.kind = Kind::Open;
                break;
            case ')':
                token.kind = Kind::Close;
                break;
            default:
                if (auto problem = character(token)) {
                    return problem;
                }
        }
        // Signs and characters are passed over here by their length; letters and numbers have
        // already moved at_ and skipped this by continue.
        at_ += token.length;
        tokens.push_back(std::move(token));
    }
    // An End token closes every successful split, empty text included, at the offset just past the
    // text. ExpressionReader::next() stays on the last token instead of running out, which needs
    // the vector to be non-empty.
    ExpressionToken end;
    end.offset = text_.size();
    tokens.push_back(std::move(end));
    return std::nullopt;
}

std::optional<ReadProblem> ExpressionTokenizer::character(ExpressionToken& token) {
    const Character c = decode(text_.substr(at_));
    if (c.length == 0) {
        return ReadProblem{
            at_, "invalid UTF-8 byte " + hexByte(static_cast<unsigned char>(text_[at_])), ""};
    }
    token.length = c.length;
    if (c.code == 0xb7 || c.code == 0xd7) {
        token.kind = Kind::Times;
        return std::nullopt;
    }
    if (c.code == 0x2212) {
        token.kind = Kind::Minus;
        return std::nullopt;
    }
    // A raised minus also starts a superscript, and superscript() then demands a digit after it.
    if (c.code == 0x207b || superscriptDigit(c.code) >= 0) {
        return superscript(token);
    }
    if (const GreekLetter* greek = greekLetterOf(text_.substr(at_, c.length))) {
        token.kind = Kind::Variable;
        token.name = greek->letter;
        // index() works from at_ and moves it, yet split() will add the whole length afterwards,
        // so at_ is put back. For a two-byte letter with index 0, at_ goes from 0 to 2 to 3, the
        // length becomes 3, and at_ returns to 0.
        at_ += c.length;
        index(token);
        at_ -= token.length;
        return std::nullopt;
    }
    return ReadProblem{at_, "unexpected character " + shownCharacter(text_.substr(at_), c), ""};
}

// ³, ¹², ⁻¹: the exponent's digits raised, with its sign.
std::optional<ReadProblem> ExpressionTokenizer::superscript(ExpressionToken& token) {
    token.kind = Kind::Superscript;
    // A local position is used because split() advances at_ by the token's length.
    std::size_t at = at_;
    bool minus = false;
    bool digits = false;
    long long value = 0;
    while (at < text_.size()) {
        const Character c = decode(text_.substr(at));
        if (c.length == 0) {
            break;
        }
        const int digit = superscriptDigit(c.code);
        // The minus counts at the first place only; a later one ends the token, and split() begins
        // a new one with it.
        if (c.code == 0x207b && at == at_) {
            minus = true;
        } else if (digit >= 0) {
            digits = true;
            // The value is capped at ten times the largest exponent at each step, so a long row of
            // digits can overflow neither this product nor the int below, and yet remains over the
            // limit.
            value = std::min<long long>(value * 10 + digit, 10LL * limits::kMaxExpressionExponent);
        } else {
            break;
        }
        at += c.length;
    }
    token.length = at - at_;
    if (!digits) {
        return ReadProblem{at, "expected a raised digit", ""};
    }
    token.superscript = static_cast<int>(minus ? -value : value);
    return std::nullopt;
}

std::optional<ReadProblem> ExpressionTokenizer::letters(std::vector<ExpressionToken>& tokens) {
    const std::size_t start = at_;
    std::size_t end = at_;
    while (end < text_.size() && isLatinLetter(text_[end])) {
        ++end;
    }
    const std::string_view word = text_.substr(start, end - start);
    // The check is on the whole run of letters, before it is cut up: "foo(x)" is refused as an
    // unknown function, while "foo" alone becomes the variables f, o, o. A single letter before
    // "(" passes and stays a variable.
    if (end < text_.size() && text_[end] == '(' && word.size() > 1) {
        const FunctionWord* function = functionWord(word);
        const GreekLetter* greek = greekNamed(word);
        if (!function && !greek) {
            return ReadProblem{start, "unknown function \"" + std::string(word) + "\"",
                               "; the functions are " + knownFunctionNames()};
        }
    }
    while (at_ < end) {
        // The longest function or Greek name that starts here, else one letter.
        std::size_t longest = 1;
        const FunctionWord* function = nullptr;
        const GreekLetter* greek = nullptr;
        // Lengths are tried downwards, so "sinhx" gives sinh and then x, not sin, h and x. If
        // nothing matches, the last try has left both pointers null and one letter is taken.
        for (std::size_t length = end - at_; length > 1; --length) {
            const std::string_view piece = text_.substr(at_, length);
            function = functionWord(piece);
            greek = function ? nullptr : greekNamed(piece);
            if (function || greek) {
                longest = length;
                break;
            }
        }
        ExpressionToken token;
        token.offset = at_;
        token.length = longest;
        if (function) {
            token.kind = Kind::Function;
            token.function = function->function;
            token.name = function->word;
        } else {
            token.kind = Kind::Variable;
            token.name = greek ? greek->letter : text_.substr(at_, 1);
        }
        at_ += longest;
        // Digits or "_" can follow only the last letter of the run. After a function they are no
        // index: "sh2x" is sh, 2, x. index() may carry at_ beyond end, which also finishes the
        // loop.
        if (at_ == end && !function) {
            index(token);
        }
        tokens.push_back(std::move(token));
    }
    return std::nullopt;
}

// The index after a variable's letter, at at_: digits, or "_" and letters or digits.
void ExpressionTokenizer::index(ExpressionToken& variable) {
    std::size_t end = at_;
    // With "_" the index takes letters and digits alike, so "x_1y" is one variable; without it
    // just digits, so "x1y" is x1 and then y. A "_" with neither after it is left in the text.
    if (end < text_.size() && text_[end] == '_' && end + 1 < text_.size() &&
        (isDigit(text_[end + 1]) || isLatinLetter(text_[end + 1]))) {
        ++end;
        while (end < text_.size() && (isDigit(text_[end]) || isLatinLetter(text_[end]))) {
            ++end;
        }
    } else {
        while (end < text_.size() && isDigit(text_[end])) {
            ++end;
        }
    }
    variable.name += text_.substr(at_, end - at_);
    variable.length += end - at_;
    at_ = end;
}

std::optional<ReadProblem> ExpressionTokenizer::number(std::vector<ExpressionToken>& tokens) {
    ExpressionToken token;
    token.kind = Kind::Number;
    token.offset = at_;
    std::string digits;
    std::size_t fraction = 0;
    while (at_ < text_.size() && isDigit(text_[at_])) {
        digits += text_[at_++];
    }
    // A point needs a digit after it, so "3." is a problem placed just behind the point. Digits on
    // both sides gather in one string, with those of the fraction counted.
    if (at_ < text_.size() && text_[at_] == '.') {
        ++at_;
        if (at_ == text_.size() || !isDigit(text_[at_])) {
            return ReadProblem{at_, "expected a digit", ""};
        }
        while (at_ < text_.size() && isDigit(text_[at_])) {
            digits += text_[at_++];
            ++fraction;
        }
    }
    // Leading zeros and the fraction's digits count too. Checking before the conversion bounds the
    // work on long integers below.
    if (digits.size() > static_cast<std::size_t>(limits::kMaxExpressionDigits)) {
        return ReadProblem{
            token.offset, "number of " + std::to_string(digits.size()) + " digits",
            "; a number has at most " + std::to_string(limits::kMaxExpressionDigits)};
    }
    // Decimals stay exact: "3.14" has the digits 314 and two places, so the scale is 100 and the
    // value 314/100.
    Integer scale = 1;
    for (std::size_t k = 0; k < fraction; ++k) {
        scale *= 10;
    }
    // The result of fromDecimal is used unchecked because split() comes here on a digit, so the
    // string is non-empty and holds nothing but digits.
    token.number = Rational(*Integer::fromDecimal(digits), scale);
    token.length = at_ - token.offset;
    tokens.push_back(std::move(token));
    return std::nullopt;
}

}  // namespace families
