#include "messages/MessageText.h"

#include <gtest/gtest.h>

#include <string>

namespace {

TEST(MessageText, EscapesEveryControlAndStrayByte) {
    const struct {
        std::string arg;
        std::string shown;
    } cases[] = {
        {"sh", "'sh'"},
        {"a\nb", "'a\\x0ab'"},
        {"\t\x1b[31m", "'\\x09\\x1b[31m'"},
        {"del\x7f", "'del\\x7f'"},
        {"c1\xc2\x85"
         "end",
         "'c1\\u0085end'"},  // NEL, U+0085, as UTF-8
        {"csi\xc2\x9b"
         "2J",
         "'csi\\u009b2J'"},             // U+009B
        {"stray\x85", "'stray\\x85'"},  // a lone byte of the C1 range
        {"\x9b"
         "2J",
         "'\\x9b2J'"},
        {"line\xe2\x80\xa8sep", "'line\\u2028sep'"},     // U+2028
        {"bidi\xe2\x80\xae", "'bidi\\u202e'"},           // right-to-left override
        {"\xd1\x88\xd0\xb5", "'\xd1\x88\xd0\xb5'"},      // Cyrillic stays as it is
        {"\xe2\x88\x92", "'\xe2\x88\x92'"},              // a minus sign too
        {"\xc0\xaf", "'\\xc0\\xaf'"},                    // overlong
        {"\xe0\x80\xaf", "'\\xe0\\x80\\xaf'"},           // "/" in three bytes
        {"\xf0\x80\x80\xaf", "'\\xf0\\x80\\x80\\xaf'"},  // and in four
        {"\xf4\x90\x80\x80", "'\\xf4\\x90\\x80\\x80'"},  // past U+10FFFF
        {"\xe2\x88", "'\\xe2\\x88'"},                    // cut short
        {"\xed\xa0\x80", "'\\xed\\xa0\\x80'"},           // a surrogate
        {"\xff", "'\\xff'"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(quotedArgument(c.arg), c.shown);
    }
}

TEST(MessageText, ALongArgumentIsCutWithAnEllipsis) {
    EXPECT_EQ(quotedArgument(std::string(kShownCharacters, 'a')),
              "'" + std::string(kShownCharacters, 'a') + "'");
    EXPECT_EQ(quotedArgument(std::string(10000, 'a')),
              "'" + std::string(kShownCharacters, 'a') + "\u2026'");
    // Escapes and multi-byte characters count as one character each and are never split.
    std::string mixed;
    for (int k = 0; k < 30; ++k) {
        mixed += "\n\xd1\x88";
    }
    std::string shown = "'";
    for (std::size_t k = 0; k < kShownCharacters / 2; ++k) {
        shown += "\\x0a\xd1\x88";
    }
    EXPECT_EQ(quotedArgument(mixed), shown + "\u2026'");
}

}  // namespace
