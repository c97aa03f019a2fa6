/*
 * Runs the built program once for each row of a table and compares the formula it prints with the
 * recorded length and hash. A row holds the words of the command line and what they must give, so
 * the expected texts themselves are not kept. The test drops the final newline, hashes what is
 * left and names the row in a mismatch. Table and hash function belong together: the recorded
 * hashes mean something only while the function computes them the same way.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "formulas/Format.h"
#include "testsupport/FormulaProgram.h"

namespace {

// Folds the text one byte at a time into 64 bits, so both the bytes and their order count. Empty
// text gives the starting value back. Equal hashes alone do not prove equal texts; the length
// compared beside the hash narrows that.
std::uint64_t fnv1a(const std::string& text) {
    // The starting value enters every result, so the table's hashes hold only for this number;
    // with another one, rows would fail though the program's output is unchanged.
    std::uint64_t hash = 1469598103934665603ULL;
    // Reading as unsigned char keeps each byte from 0 to 255. Where char is signed, the byte 0xCF
    // would be -49 and widen to 0xFFFFFFFFFFFFFFCF, flipping the upper 56 bits too and making the
    // hash depend on the platform.
    for (const unsigned char c : text) {
        // The byte goes in before the multiplication; the other order gives a different hash for
        // the same text. The xor touches the low eight bits alone.
        hash ^= c;
        // The product may exceed 64 bits: unsigned arithmetic keeps it modulo 2^64, without the
        // undefined behaviour a signed type would have. The multiplication carries a change in the
        // low bits to higher ones.
        hash *= 1099511628211ULL;
    }
    return hash;
}

// Every formula of the window's ranges in the four forms the previous release wrote, as
// that release's builders and formats gave them: length and FNV-1a hash.
struct Golden {
    // Together with kind and n this forms the command line: product, sh and 2 run as product sh 2.
    // The pointers refer to string literals, which live as long as the program, so a row owns
    // nothing.
    const char* command;
    const char* kind;
    // Turned into decimal text for the command line. In the table it runs from 1 to 11 for
    // product, 1 to 12 for power and 1 to 2 for quotient.
    int n;
    // Each command, kind and n has four rows that differ here: text, internal, latex and mathml.
    const char* format;
    // In bytes, not characters, and without the newline the program prints last: 19 for the text
    // of power sh 3 is the size of 1/4 (sh(3x)-3sh(x)).
    std::size_t length;
    // Taken over the same bytes as the length. It separates rows the length cannot: product sh 2
    // and product ch 2 are both 25 bytes in the text form but have different hashes.
    std::uint64_t hash;
};

// Two kinds for each command in four formats: product has 2*11*4 = 88 rows, power 2*12*4 = 96 and
// quotient 2*2*4 = 16, 200 in all. The quotient rows carry the same length and hash for text and
// internal, while in the product and power rows the two differ. The longest output, product sh 11
// as mathml, is 575126 bytes and still takes one row. An intended change of a format needs both
// numbers renewed in each row it touches.
const Golden kGolden[] = {
    {"product", "sh", 1, "text", 6, 0x2d4b07c428addb96ULL},
    {"product", "sh", 1, "internal", 7, 0xd94145b8d6731ff1ULL},
    {"product", "sh", 1, "latex", 24, 0x5eaa7dc9d3c2a19eULL},
    {"product", "sh", 1, "mathml", 166, 0xff514eb189486d07ULL},
    {"product", "ch", 1, "text", 6, 0x23ef3147198011c6ULL},
    {"product", "ch", 1, "internal", 7, 0x8f3f8b21b5c495e8ULL},
    {"product", "ch", 1, "latex", 24, 0x9e3768701389140eULL},
    {"product", "ch", 1, "mathml", 166, 0x664a1d39e2dbf357ULL},
    {"product", "sh", 2, "text", 25, 0x874f7713cc09c165ULL},
    {"product", "sh", 2, "internal", 21, 0x1c2953e81d4ef878ULL},
    {"product", "sh", 2, "latex", 85, 0xff64ea5be811f3abULL},
    {"product", "sh", 2, "mathml", 429, 0x323182aa87fc58f2ULL},
    {"product", "ch", 2, "text", 25, 0xc00bdf89e4654773ULL},
    {"product", "ch", 2, "internal", 21, 0x8e2ace5dacfb0daeULL},
    {"product", "ch", 2, "latex", 85, 0xaf891fb2e49907e9ULL},
    {"product", "ch", 2, "mathml", 422, 0x04a32d140d572ec6ULL},
    {"product", "sh", 3, "text", 57, 0x4e198bb8bbd12fabULL},
    {"product", "sh", 3, "internal", 55, 0xdbf5b1d374bf545aULL},
    {"product", "sh", 3, "latex", 171, 0x73f4b4c04dd67af9ULL},
    {"product", "sh", 3, "mathml", 897, 0x5aada7be60c500caULL},
    {"product", "ch", 3, "text", 57, 0xa578b0dd28ee615fULL},
    {"product", "ch", 3, "internal", 55, 0x9000c1c474a05af6ULL},
    {"product", "ch", 3, "latex", 171, 0x066a8d52f7c83e9dULL},
    {"product", "ch", 3, "mathml", 883, 0x3a8be4a97f1db5daULL},
    {"product", "sh", 4, "text", 133, 0xf90683b64c70a6d3ULL},
    {"product", "sh", 4, "internal", 135, 0x5cec99150967312aULL},
    {"product", "sh", 4, "latex", 367, 0xb1fc65566d8323f1ULL},
    {"product", "sh", 4, "mathml", 2019, 0x4cb0f2291f2ef69eULL},
    {"product", "ch", 4, "text", 133, 0xd9046525e51d38ebULL},
    {"product", "ch", 4, "internal", 135, 0x1f8754f39823e252ULL},
    {"product", "ch", 4, "latex", 367, 0x22958a9aa3d9f339ULL},
    {"product", "ch", 4, "mathml", 1991, 0xdab1d6ace64ccba2ULL},
    {"product", "sh", 5, "text", 310, 0xaea4642b6b1e2c06ULL},
    {"product", "sh", 5, "internal", 319, 0x0b022bce608b7f4aULL},
    {"product", "sh", 5, "latex", 808, 0xd7fdb37f147ebb56ULL},
    {"product", "sh", 5, "mathml", 4636, 0x0b3f8b343ed12741ULL},
    {"product", "ch", 5, "text", 310, 0x44eb451ecba13326ULL},
    {"product", "ch", 5, "internal", 319, 0x85a9660bfebc349aULL},
    {"product", "ch", 5, "latex", 808, 0x0e5b48576f418cb6ULL},
    {"product", "ch", 5, "mathml", 4580, 0x580818ef7fbcb041ULL},
    {"product", "sh", 6, "text", 710, 0xe1219165e0931ef0ULL},
    {"product", "sh", 6, "internal", 735, 0x1e16056864f01a3aULL},
    {"product", "sh", 6, "latex", 1784, 0x9b48b37f9d9d7dd4ULL},
    {"product", "sh", 6, "mathml", 10612, 0xc1b3719fd17d406fULL},
    {"product", "ch", 6, "text", 710, 0x67ec67364070eb50ULL},
    {"product", "ch", 6, "internal", 735, 0x209fac7d70fa9c3aULL},
    {"product", "ch", 6, "latex", 1784, 0x9ccf0fac1d3e9854ULL},
    {"product", "ch", 6, "mathml", 10500, 0x997f3c6bbf19694fULL},
    {"product", "sh", 7, "text", 1606, 0x4319533a8b234023ULL},
    {"product", "sh", 7, "internal", 1663, 0x64aa049ca7925e5aULL},
    {"product", "sh", 7, "latex", 3928, 0xb96f68a0e6c43761ULL},
    {"product", "sh", 7, "mathml", 24052, 0x8558846a1b524f94ULL},
    {"product", "ch", 7, "text", 1606, 0x8a9abb20bfb82063ULL},
    {"product", "ch", 7, "internal", 1663, 0x921e164f0f77043aULL},
    {"product", "ch", 7, "latex", 3928, 0xf548f2782d5f0561ULL},
    {"product", "ch", 7, "mathml", 23828, 0xef0efffa046a9454ULL},
    {"product", "sh", 8, "text", 3591, 0x66b147b9d6883a82ULL},
    {"product", "sh", 8, "internal", 3711, 0x9ed811d536fbcd5aULL},
    {"product", "sh", 8, "latex", 8601, 0xc5287e9b97849c5eULL},
    {"product", "sh", 8, "mathml", 53909, 0x35f8e6c78a2f95cfULL},
    {"product", "ch", 8, "text", 3591, 0xe69aa4bcfa881082ULL},
    {"product", "ch", 8, "internal", 3711, 0x192761fc93e5e89aULL},
    {"product", "ch", 8, "latex", 8601, 0x8e39b5554f3b5bdeULL},
    {"product", "ch", 8, "mathml", 53461, 0xd9c1859fffc4bfafULL},
    {"product", "sh", 9, "text", 7943, 0xc69f659e9b778872ULL},
    {"product", "sh", 9, "internal", 8191, 0xbb33543ca06225daULL},
    {"product", "sh", 9, "latex", 18713, 0x5d3f028bcba3f74aULL},
    {"product", "sh", 9, "mathml", 119573, 0x59659fae3806c7afULL},
    {"product", "ch", 9, "text", 7943, 0xb591383aefe23272ULL},
    {"product", "ch", 9, "internal", 8191, 0x3ffa9ff304af495aULL},
    {"product", "ch", 9, "latex", 18713, 0xed7a0fbd1ccae2caULL},
    {"product", "ch", 9, "mathml", 118677, 0x398ef982290b30afULL},
    {"product", "sh", 10, "text", 17927, 0x10b4c180a504d0d3ULL},
    {"product", "sh", 10, "internal", 18431, 0x097e246728cbf2daULL},
    {"product", "sh", 10, "latex", 40985, 0x864441fe33e14c4dULL},
    {"product", "sh", 10, "mathml", 263317, 0xf21f03ae31acaab6ULL},
    {"product", "ch", 10, "text", 17927, 0x4a100f2cbaadf553ULL},
    {"product", "ch", 10, "internal", 18431, 0x97b2109e289849daULL},
    {"product", "ch", 10, "latex", 40985, 0x7a27f0976099a0cdULL},
    {"product", "ch", 10, "mathml", 261525, 0xc9736a0cfdbe4216ULL},
    {"product", "sh", 11, "text", 39944, 0x3fbaaa24199ca782ULL},
    {"product", "sh", 11, "internal", 40959, 0x5782b59aec3abfdaULL},
    {"product", "sh", 11, "latex", 89114, 0x3ab88d2ffa02678aULL},
    {"product", "sh", 11, "mathml", 575126, 0xb017cd6adc03c631ULL},
    {"product", "ch", 11, "text", 39944, 0xb88e1dd34adc7c02ULL},
    {"product", "ch", 11, "internal", 40959, 0x144a999ec72a6adaULL},
    {"product", "ch", 11, "latex", 89114, 0x8f046cd5ef1f810aULL},
    {"product", "ch", 11, "mathml", 571542, 0x123ad8275ee45cf1ULL},
    {"power", "sh", 1, "text", 5, 0x82783f13487aa673ULL},
    {"power", "sh", 1, "internal", 6, 0x3a78fcfd7b7d904aULL},
    {"power", "sh", 1, "latex", 20, 0x2147c1bdc00c8d76ULL},
    {"power", "sh", 1, "mathml", 143, 0x3726609f8274b04eULL},
    {"power", "ch", 1, "text", 5, 0xde740e823924d5a3ULL},
    {"power", "ch", 1, "internal", 6, 0x47bfff3765a41be9ULL},
    {"power", "ch", 1, "latex", 20, 0xd4969b908f6b42e6ULL},
    {"power", "ch", 1, "mathml", 143, 0x767a1c9a90fc92deULL},
    {"power", "sh", 2, "text", 14, 0xec53a506cc579b72ULL},
    {"power", "sh", 2, "internal", 9, 0xdcc491dc0e5344c5ULL},
    {"power", "sh", 2, "latex", 47, 0x30628545a7e46d95ULL},
    {"power", "sh", 2, "mathml", 269, 0xbd741c2dbb2c7e34ULL},
    {"power", "ch", 2, "text", 14, 0x2b93bd8aeb0ab184ULL},
    {"power", "ch", 2, "internal", 9, 0xb314da274419ba23ULL},
    {"power", "ch", 2, "latex", 47, 0x06dd9bb69851c6bbULL},
    {"power", "ch", 2, "mathml", 262, 0xad3e1f05544c5e54ULL},
    {"power", "sh", 3, "text", 19, 0xb183fd121f929979ULL},
    {"power", "sh", 3, "internal", 15, 0x7e076fa3cb2080a8ULL},
    {"power", "sh", 3, "latex", 67, 0xe9474f9a98c7653fULL},
    {"power", "sh", 3, "mathml", 344, 0x0857119d7f97fe64ULL},
    {"power", "ch", 3, "text", 19, 0xb42bddef21127c0fULL},
    {"power", "ch", 3, "internal", 15, 0xdf4126c756d42418ULL},
    {"power", "ch", 3, "latex", 67, 0x6c8cde3f6c57e661ULL},
    {"power", "ch", 3, "mathml", 337, 0x5e13690ab6f4a0ceULL},
    {"power", "sh", 4, "text", 22, 0x8f9ad5e6e23b95e7ULL},
    {"power", "sh", 4, "internal", 18, 0x6f9bce35f0285f1cULL},
    {"power", "sh", 4, "latex", 70, 0xd09a9d6803cf0645ULL},
    {"power", "sh", 4, "mathml", 391, 0x781b27d927a34fbcULL},
    {"power", "ch", 4, "text", 22, 0x0dd8c5f5c242ecafULL},
    {"power", "ch", 4, "internal", 18, 0x47b5ba3ea475f86cULL},
    {"power", "ch", 4, "latex", 70, 0x7ef8b30c74fe696fULL},
    {"power", "ch", 4, "mathml", 384, 0x12272cad7947acd4ULL},
    {"power", "sh", 5, "text", 29, 0xac3476854d7bca21ULL},
    {"power", "sh", 5, "internal", 25, 0x5b5210b3c6c32494ULL},
    {"power", "sh", 5, "latex", 92, 0x7ff26d06ae7359bcULL},
    {"power", "sh", 5, "mathml", 468, 0x0799d7168d46f773ULL},
    {"power", "ch", 5, "text", 29, 0xa322e84b8cb5cdb5ULL},
    {"power", "ch", 5, "internal", 25, 0xc75deef59ae483d3ULL},
    {"power", "ch", 5, "latex", 92, 0x819898266e64790aULL},
    {"power", "ch", 5, "mathml", 461, 0xe4b272d0512950a5ULL},
    {"power", "sh", 6, "text", 33, 0xb0ac4607977165d1ULL},
    {"power", "sh", 6, "internal", 29, 0xa90590b19d22ee1bULL},
    {"power", "sh", 6, "latex", 96, 0xd74d3bbd83574740ULL},
    {"power", "sh", 6, "mathml", 523, 0x43174f14262b4f81ULL},
    {"power", "ch", 6, "text", 33, 0x82a58a5b9ac5f3e5ULL},
    {"power", "ch", 6, "internal", 29, 0x67a593508d662463ULL},
    {"power", "ch", 6, "latex", 96, 0xe2a4ead6515da230ULL},
    {"power", "ch", 6, "mathml", 509, 0x9975e53dd9ec8eddULL},
    {"power", "sh", 7, "text", 38, 0xf51fdb688a48b0f2ULL},
    {"power", "sh", 7, "internal", 35, 0xbde606abd912a2c5ULL},
    {"power", "sh", 7, "latex", 116, 0x45650ddb75f5e288ULL},
    {"power", "sh", 7, "mathml", 598, 0x86435724c9baf5afULL},
    {"power", "ch", 7, "text", 38, 0x30f55733285b6a84ULL},
    {"power", "ch", 7, "internal", 35, 0x0dbbcfe772fe1343ULL},
    {"power", "ch", 7, "latex", 116, 0x8127ef9b28ac1d38ULL},
    {"power", "ch", 7, "mathml", 584, 0x526851159b3c4059ULL},
    {"power", "sh", 8, "text", 43, 0x113724d16e5fa558ULL},
    {"power", "sh", 8, "internal", 39, 0xb9539fafa2375882ULL},
    {"power", "sh", 8, "latex", 121, 0x263be6a81c7cfbe4ULL},
    {"power", "sh", 8, "mathml", 647, 0x9ec5d3313b8bfe8dULL},
    {"power", "ch", 8, "text", 43, 0xfabf653d20cdb53cULL},
    {"power", "ch", 8, "internal", 39, 0x21bf718dc358215aULL},
    {"power", "ch", 8, "latex", 121, 0xcf312547a6372510ULL},
    {"power", "ch", 8, "mathml", 633, 0xf1f039943ae8eb0dULL},
    {"power", "sh", 9, "text", 49, 0xe1fe10bf3d8841eeULL},
    {"power", "sh", 9, "internal", 46, 0x534c43df453d85b5ULL},
    {"power", "sh", 9, "latex", 142, 0xe5a7b1c2227bd6a1ULL},
    {"power", "sh", 9, "mathml", 723, 0xadb96750d1a51b8cULL},
    {"power", "ch", 9, "text", 49, 0xc1f006e4ccad863aULL},
    {"power", "ch", 9, "internal", 46, 0xb93a38b127576e24ULL},
    {"power", "ch", 9, "latex", 142, 0x14d9744fec487edbULL},
    {"power", "ch", 9, "mathml", 709, 0x5d09ba58607071daULL},
    {"power", "sh", 10, "text", 57, 0xcd15a6985c2afc11ULL},
    {"power", "sh", 10, "internal", 54, 0x9025e0568fa5771eULL},
    {"power", "sh", 10, "latex", 150, 0xdbb2879d669a532eULL},
    {"power", "sh", 10, "mathml", 782, 0xef4489e8f635a7e7ULL},
    {"power", "ch", 10, "text", 57, 0xa652e5e565186a77ULL},
    {"power", "ch", 10, "internal", 54, 0x82caa273a952a904ULL},
    {"power", "ch", 10, "latex", 150, 0x6f17250edb2bd830ULL},
    {"power", "ch", 10, "mathml", 761, 0x9d8738345d7fed19ULL},
    {"power", "sh", 11, "text", 63, 0x6c1ff727b418e430ULL},
    {"power", "sh", 11, "internal", 60, 0xaefd7dc8f3a2a65aULL},
    {"power", "sh", 11, "latex", 171, 0x022b35404a80a118ULL},
    {"power", "sh", 11, "mathml", 858, 0xdf5ae06a45615015ULL},
    {"power", "ch", 11, "text", 63, 0xa0635d522d44aa78ULL},
    {"power", "ch", 11, "internal", 60, 0x8f81992b5dd5cb74ULL},
    {"power", "ch", 11, "latex", 171, 0x117193928626a372ULL},
    {"power", "ch", 11, "mathml", 837, 0xd944086dae4006c3ULL},
    {"power", "sh", 12, "text", 69, 0x6196ae37d42ca19dULL},
    {"power", "sh", 12, "internal", 66, 0x57f6684fe76a656eULL},
    {"power", "sh", 12, "latex", 177, 0xf4115008d9b7568bULL},
    {"power", "sh", 12, "mathml", 908, 0xd43b2f5e4e4b1d22ULL},
    {"power", "ch", 12, "text", 69, 0x6d20e1de5dd3cab7ULL},
    {"power", "ch", 12, "internal", 66, 0xa48c3382531086a4ULL},
    {"power", "ch", 12, "latex", 177, 0x7c01d3f4686ac15bULL},
    {"power", "ch", 12, "mathml", 887, 0x1c221528b31516f6ULL},
    {"quotient", "th", 1, "text", 6, 0x6b57b85f8fc759d9ULL},
    {"quotient", "th", 1, "internal", 6, 0x6b57b85f8fc759d9ULL},
    {"quotient", "th", 1, "latex", 24, 0x57b35a99b9b85165ULL},
    {"quotient", "th", 1, "mathml", 166, 0x5a6a9e7b677ded2eULL},
    {"quotient", "cth", 1, "text", 7, 0x6e9364321616c70aULL},
    {"quotient", "cth", 1, "internal", 7, 0x6e9364321616c70aULL},
    {"quotient", "cth", 1, "latex", 25, 0xadaeeb8defd541baULL},
    {"quotient", "cth", 1, "mathml", 167, 0x9fdd61baab3a5c27ULL},
    {"quotient", "th", 2, "text", 33, 0x56c4483ab1118c08ULL},
    {"quotient", "th", 2, "internal", 33, 0x56c4483ab1118c08ULL},
    {"quotient", "th", 2, "latex", 109, 0x9c556c494a7599bfULL},
    {"quotient", "th", 2, "mathml", 459, 0xff7fc45d93049c84ULL},
    {"quotient", "cth", 2, "text", 33, 0x070686d36861d73cULL},
    {"quotient", "cth", 2, "internal", 33, 0x070686d36861d73cULL},
    {"quotient", "cth", 2, "latex", 109, 0x2e65e492a1cb7aa7ULL},
    {"quotient", "cth", 2, "mathml", 459, 0xffa146536af6180cULL},
};

// Rows run in the table's order. A wrong length or hash is recorded and the loop goes on, so one
// run can list every changed formula; a failed command or empty output ends the test at that row,
// leaving the later ones unrun.
TEST(WindowRanges, EveryOutputIsTheReleasedOneByteForByte) {
    for (const Golden& g : kGolden) {
        std::vector<std::string> args{g.command, g.kind, std::to_string(g.n)};
        // The option and its value travel as one argument joined by the equals sign, so these rows
        // exercise that spelling and not the one with two separate words.
        args.push_back(std::string("--format=") + g.format);
        const FormulaRun run = runFormulaCommand(args);
        // Must come before the comparisons: when the command fails, its output is not a formula,
        // and the error text printed here tells more than a hash mismatch would.
        ASSERT_EQ(run.status, 0) << run.err;
        const std::string& line = run.out;
        // size() - 1 below needs at least one character; for an empty string it would wrap round
        // to the largest size_t, and substr would hand back an empty formula.
        ASSERT_FALSE(line.empty());
        // The newline that ends the output is not part of the recorded numbers; leaving it on
        // would make each length one too large and change the hash. A newline inside the formula
        // would stay and be counted.
        const std::string formula = line.substr(0, line.size() - 1);
        // Says more than the hash when both fail, since the two sizes show by how many bytes the
        // output grew or shrank.
        EXPECT_EQ(formula.size(), g.length)
            << g.command << " " << g.kind << " " << g.n << " " << g.format;
        // Catches changes that keep the length, such as a plus printed for a minus in the text
        // form. A hash cannot tell where the texts differ, so the message gives the command, kind,
        // n and format to run by hand.
        EXPECT_EQ(fnv1a(formula), g.hash)
            << g.command << " " << g.kind << " " << g.n << " " << g.format;
    }
}

}  // namespace
