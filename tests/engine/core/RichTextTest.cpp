/*
 * Runs each row through the conversion twice, once as for a terminal and once not, and compares
 * both results with the strings written in the row.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/core/RichText.h"

namespace {

struct RichTextCase {
    std::string text;
    std::string plain;     // not a terminal
    std::string terminal;  // a terminal
};

class RichTextForTerminalTest : public testing::TestWithParam<RichTextCase> {};

TEST_P(RichTextForTerminalTest, ShowsTagsAsStylesOnATerminalAndLeavesThemOutElsewhere) {
    const RichTextCase& c = GetParam();
    EXPECT_EQ(engine::RichTextForTerminal(c.text, false), c.plain);
    EXPECT_EQ(engine::RichTextForTerminal(c.text, true), c.terminal);
}

// A closing tag resets only its own attribute: 22 ends bold, 23 italic and 39 the foreground
// colour. Hex colours become decimal parts, so ff8000 gives 255;128;0. The size tag has no
// terminal style and vanishes in both forms, leaving a plain y.
INSTANTIATE_TEST_SUITE_P(
    Tags, RichTextForTerminalTest,
    testing::Values(
        RichTextCase{
            "<b>[State]</b> <color=green>Machine</color> switched to <color=cyan>Boot</color>",
            "[State] Machine switched to Boot",
            "\033[1m[State]\033[22m \033[32mMachine\033[39m switched to \033[36mBoot\033[39m"},
        RichTextCase{"<color=#ff8000>hot</color>", "hot", "\033[38;2;255;128;0mhot\033[39m"},
        RichTextCase{"<i>x</i><size=20>y</size>", "xy", "\033[3mx\033[23my"},
        // An unknown colour loses its tag but shows no style.
        RichTextCase{"<color=teal>t</color>", "t", "t\033[39m"},
        // Text that only looks like a tag stays as written.
        RichTextCase{"Task<void> a < b > c", "Task<void> a < b > c", "Task<void> a < b > c"},
        RichTextCase{"open <b without end", "open <b without end", "open <b without end"},
        RichTextCase{"", "", ""}));

}  // namespace
