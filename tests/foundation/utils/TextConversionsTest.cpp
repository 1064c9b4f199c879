/*
 * Checks text helpers for splitting names into words, snake case, replacing, comparing without
 * regard to case, and colour tags. All but the colour test run a table of inputs, in which letters
 * beyond ASCII show that case is worked out for whole characters and not for bytes.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/math/Color.h"
#include "foundation/utils/TextConversions.h"

namespace game {
namespace {

TEST(TextConversions, SplitsWordsAtCaseBoundaries) {
    // A space goes in after a lower-case letter that anything else follows, and before the last of
    // several other characters when a lower-case letter comes next: HTMLParser is cut before Pa,
    // and Level2Boss both after l and before Bo.
    const std::pair<const char*, const char*> cases[] = {
        {"MaxHealthValue", "Max Health Value"},
        {"HTMLParser", "HTML Parser"},
        {"already split", "already  split"},  // the space itself is no lower-case letter
        {"Level2Boss", "Level 2 Boss"},
        {"ÄrgerÜberStraße", "Ärger Über Straße"},
        {"ПриветМир", "Привет Мир"},
        {"", ""},
        {"a\xff"
         "B",
         "a \xff"
         "B"},  // an invalid byte is kept and counts as no lower-case letter
    };
    for (const auto& [input, expected] : cases) {
        EXPECT_EQ(Extensions::SplitCamelCase(input), expected) << input;
    }
}

TEST(TextConversions, SnakeCase) {
    // An underscore marks a step from lower case to a capital, so a run of capitals stays joined:
    // aBCd is cut once, after a.
    const std::pair<const char*, const char*> cases[] = {
        {"DailyGems", "daily_gems"},        {"HTMLParser", "htmlparser"}, {"aBCd", "a_bcd"},
        {"already_snake", "already_snake"}, {"ÜberMax", "über_max"},
    };
    for (const auto& [input, expected] : cases) {
        EXPECT_EQ(Extensions::ConvertToSnakeCase(input), expected) << input;
    }
}

TEST(TextConversions, ReplaceFirstIgnoresCase) {
    struct Case {
        const char* text;
        const char* search;
        const char* replace;
        const char* expected;
    };
    // The result is in lower case up to the end of the replacement, and the text after the match
    // keeps its own case. With no match the input comes back unchanged, while an empty search
    // matches at the start.
    const Case cases[] = {
        {"Hello World World", "WORLD", "There", "hello there World"},
        {"Hello World", "moon", "X", "Hello World"},
        {"ABC", "", "X", "xABC"},
        {"ÄPFEL und Birnen", "äpfel", "Kirschen", "kirschen und Birnen"},
        {"Über Alles", "ALLES", "Nichts", "über nichts"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Extensions::ReplaceFirst(c.text, c.search, c.replace), c.expected) << c.text;
    }
}

TEST(TextConversions, CaseInsensitiveTests) {
    struct Case {
        const char* s;
        const char* value;
        bool contains;
        bool equal;
    };
    // Letters are matched one for one, so ß does not equal SS.
    const Case cases[] = {
        {"Wood", "", true, false},      {"", "", true, true},
        {"", "wood", false, false},     {"Wooden Plank", "PLANK", true, false},
        {"Wood", "WOOD", true, true},   {"Straße", "STRASSE", false, false},
        {"ÉCOLE", "école", true, true}, {"Metal", "Metals", false, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Extensions::ContainsNoCase(c.s, c.value), c.contains) << c.s << " / " << c.value;
        EXPECT_EQ(Extensions::Compare(c.s, c.value), c.equal) << c.s << " / " << c.value;
    }
}

TEST(TextConversions, ColourTags) {
    // Each channel becomes two hex digits: 0.5 * 255 is 127.5, rounded to 128, which is 80.
    EXPECT_EQ(Extensions::SetColor("Hi", engine::Color(1.0f, 0.5f, 0.0f, 1.0f)),
              "<color=#FF8000FF>Hi</color>");
    EXPECT_EQ(Extensions::SetColor("Hi", "#00FF00"), "<color=#00FF00>Hi</color>");
    EXPECT_EQ(Extensions::SetColor("Hi", "red"), "<color=red>Hi</color>");
}

}  // namespace
}  // namespace game
