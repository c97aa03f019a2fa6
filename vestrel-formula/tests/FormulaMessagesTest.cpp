/*
 * Puts each control character in turn into four argument positions and checks that the refusal on
 * stderr shows its escape and never the raw byte.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "testsupport/FormulaProgram.h"

namespace {

// Every control character of an argument, whichever message quotes it, appears escaped as
// \xNN, so that the message stays one printable line.
TEST(VestrelFormulaMessages, QuoteControlCharactersEscaped) {
    std::vector<int> controls;
    // Starts at 1 because a zero byte ends a command-line argument and cannot be part of one.
    for (int c = 1; c < 0x20; ++c) {
        controls.push_back(c);
    }
    // DEL lies outside the range below 0x20, so it is added by hand.
    controls.push_back(0x7f);
    for (const int c : controls) {
        const std::string raw(1, static_cast<char>(c));
        char escape[8];
        std::snprintf(escape, sizeof escape, "\\x%02x", c);
        // The character lands in the number, the command name, the function name and a surplus
        // argument, so that different refusals have to quote it.
        const std::vector<std::vector<std::string>> lines = {
            {"product", "sh", "1" + raw},
            {"pro" + raw + "duct", "sh", "1"},
            {"power", raw, "2"},
            {"quotient", "th", "1", raw},
        };
        for (const auto& args : lines) {
            SCOPED_TRACE(c);
            const FormulaRun run = runFormulaCommand(args);
            EXPECT_EQ(run.status, 2);
            const std::string& message = run.err;
            EXPECT_NE(message.find(escape), std::string::npos) << message;
            ASSERT_EQ(message.find('\n'), message.size() - 1);
            // The final newline is cut off first, otherwise the case c = 0x0a would find its raw
            // character in the line end.
            EXPECT_EQ(message.substr(0, message.size() - 1).find(raw), std::string::npos);
            EXPECT_TRUE(run.out.empty());
        }
    }
}

}  // namespace
