/*
 * Checks the two ways a Sink works: with a writer it hands text on in whole pages and the rest at
 * flush, without one it keeps the text until take. Both tests feed it the same pieces and build
 * the expected text alongside.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "formulas/Sink.h"

namespace formulas {
namespace {

// Pieces of every length the writers put, from none to more than a chunk of 64 KiB.
std::vector<std::string> pieces() {
    std::vector<std::string> all;
    for (int round = 0; round < 6; ++round) {
        for (std::size_t length : {0u, 1u, 3u, 17u, 4095u, 4096u, 4097u, 70000u, 200000u, 2u}) {
            // The letter moves on with each piece, so swapped or lost pieces show in the
            // comparison. Lengths one below, at and one above 4096 meet the page's edge.
            all.emplace_back(length, static_cast<char>('a' + (all.size() % 26)));
        }
    }
    return all;
}

TEST(Sink, HandsOnEveryByteInOrderInWholePagesUntilTheLast) {
    std::string expected;
    std::vector<std::size_t> handed;
    std::string received;
    const std::function<void(std::string_view)> out = [&](std::string_view text) {
        handed.push_back(text.size());
        received += text;
    };
    Sink sink(&out);
    const ShortText brief("0123456789abcde");  // the longest that fits
    for (const std::string& piece : pieces()) {
        sink.put(piece);
        sink.put('|');
        sink.put(brief);
        sink.put(ShortText("+x"));
        expected += piece + "|0123456789abcde+x";
    }
    // The total is 1694946 bytes, 413 pages and 3298 bytes over, so without flush the end would be
    // missing.
    sink.flush();
    EXPECT_EQ(received, expected);
    ASSERT_GT(handed.size(), 2u);
    for (std::size_t k = 0; k + 1 < handed.size(); ++k) {
        EXPECT_EQ(handed[k] % 4096, 0u) << "hand-on " << k;
    }
}

TEST(Sink, WithoutAWriterKeepsEverythingForTake) {
    std::string expected;
    Sink sink(nullptr);
    for (const std::string& piece : pieces()) {
        sink += piece;
        sink.put(ShortText("-3x1"));
        sink.put('.');
        expected += piece + "-3x1.";
    }
    EXPECT_EQ(ShortText(std::string(16, 'a')).length, 0) << "too long for a short text";
    EXPECT_EQ(sink.take(), expected);
    // Taking the text empties the sink, which can then be filled again.
    sink.put("after");
    EXPECT_EQ(sink.take(), "after");
}

}  // namespace
}  // namespace formulas
