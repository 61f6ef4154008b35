/*
 * Feeds core::WrapText a table of texts and widths and compares the whole list of lines, so a
 * missing, extra or empty line fails too.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/TextBlock.h"

// The words of a message box cut into the lines its panel holds.

namespace {

using Lines = std::vector<std::string>;

// Width 5 cuts the twelve letters into "abcde" and "fghij"; the leftover "kl" still takes " mn",
// which fills its line exactly.
TEST(WrapText, CutsAtSpacesIntoLinesThatFit) {
    const struct {
        const char* text;
        std::size_t width;
        Lines lines;
    } cases[] = {
        {"Gold coin is not enough !", 36, {"Gold coin is not enough !"}},
        {"Gold coin is not enough !", 10, {"Gold coin", "is not", "enough !"}},
        {"exactly ten", 11, {"exactly ten"}},
        {"a  b", 10, {"a b"}},
        {"first\nsecond", 20, {"first", "second"}},
        {"first\n\nthird", 20, {"first", "", "third"}},
        {"abcdefghijkl mn", 5, {"abcde", "fghij", "kl mn"}},
        {"", 10, {}},
        {"anything", 0, {}},
    };
    for (const auto& c : cases) EXPECT_EQ(core::WrapText(c.text, c.width), c.lines) << '"' << c.text << "\" in " << c.width;
}

}  // namespace
