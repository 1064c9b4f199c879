/*
 * Checks how Guids are generated, parsed, printed, ordered and hashed. Generation draws 64-bit
 * words from a random source, either passed to the call or installed for the whole class. The
 * installed source is shared static state, so a test that sets one must put the default back.
 * Parsed and generated values meet in ToString, whose lower-case hyphenated text is the canonical
 * form.
 */
#include "engine/math/Guid.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <unordered_set>
#include <vector>

namespace engine {
namespace {

// The lambda owns its counter, so two sources made from the same start yield the same sequence
// independently.
Guid::RandomSource Counter(std::uint64_t start) {
    return [value = start]() mutable { return value++; };
}

TEST(Guid, NewGuidsAreVersionFourLowerCaseText) {
    // With every random bit set, the fixed bits show: the version digit becomes 4, and the top two
    // bits of the ninth byte become 10, which turns f into b.
    const Guid fixed = Guid::NewGuid([] { return 0xFFFFFFFFFFFFFFFFULL; });
    EXPECT_EQ(fixed.ToString(), "ffffffff-ffff-4fff-bfff-ffffffffffff");
    const Guid zeros = Guid::NewGuid([] { return 0ULL; });
    EXPECT_EQ(zeros.ToString(), "00000000-0000-4000-8000-000000000000");
    // Bytes are taken low byte first from each word.
    const Guid counted = Guid::NewGuid(Counter(0x0807060504030201ULL));
    // The second word is one higher than the first, so its low byte is 02, and the variant bits
    // turn that into 82. In the first word, byte 07 becomes 47 through the version digit.
    EXPECT_EQ(counted.ToString(), "01020304-0506-4708-8202-030405060708");

    Guid::SetRandomSource(Counter(42));
    const Guid a = Guid::NewGuid();
    const Guid b = Guid::NewGuid();
    // Installing an equal counter restarts the sequence, so the next Guid repeats the first one.
    Guid::SetRandomSource(Counter(42));
    EXPECT_EQ(Guid::NewGuid(), a);
    EXPECT_NE(a, b);
    // An empty source restores the default; without this the counter would stay in place for later
    // callers.
    Guid::SetRandomSource({});
    const std::string text = Guid::NewGuid().ToString();
    EXPECT_EQ(text.size(), 36u);
    EXPECT_EQ(text[14], '4');
    EXPECT_TRUE(
        std::none_of(text.begin(), text.end(), [](char c) { return c >= 'A' && c <= 'Z'; }));
}

TEST(Guid, ParseAcceptsOnlyGuidText) {
    const std::string canonical = "0f8fad5b-d9cb-469f-a165-70867728950e";
    // Either case is accepted, with hyphens in their four places or with none. The last entry has
    // the right length and four hyphens, but two of them are misplaced.
    const struct {
        const char* text;
        bool valid;
    } cases[] = {
        {"0f8fad5b-d9cb-469f-a165-70867728950e", true},
        {"0F8FAD5B-D9CB-469F-A165-70867728950E", true},
        {"0f8fad5bd9cb469fa16570867728950e", true},
        {"", false},
        {"0f8fad5b-d9cb-469f-a165-70867728950", false},
        {"0f8fad5b-d9cb-469f-a165-70867728950e0", false},
        {"0f8fad5b_d9cb-469f-a165-70867728950e", false},
        {"0f8fad5b-d9cb-469f-a165-70867728950g", false},
        {"{0f8fad5b-d9cb-469f-a165-70867728950e}", false},
        {"0f8fad5b-d9cb469f-a165-70867728950e-", false},
    };
    for (const auto& c : cases) {
        const auto parsed = Guid::Parse(c.text);
        ASSERT_EQ(parsed.has_value(), c.valid) << c.text;
        if (c.valid) {
            EXPECT_EQ(parsed->ToString(), canonical);
        }
    }
    EXPECT_TRUE(Guid::Parse("00000000-0000-0000-0000-000000000000")->IsEmpty());
}

TEST(Guid, OrderingMatchesOrdinalTextAndHashes) {
    std::vector<std::string> texts = {
        "a0000000-0000-0000-0000-000000000000", "0fffffff-ffff-ffff-ffff-ffffffffffff",
        "10000000-0000-0000-0000-000000000000", "0fffffff-ffff-ffff-ffff-fffffffffffe"};
    std::vector<Guid> guids;
    for (const auto& t : texts) {
        guids.push_back(*Guid::Parse(t));
    }
    // Text sorts by character and Guids by value; both orders agree only if bytes compare as
    // unsigned from the first one on. Signed bytes would put a0 before 0f.
    std::sort(texts.begin(), texts.end());
    std::sort(guids.begin(), guids.end());
    for (std::size_t i = 0; i < texts.size(); ++i) {
        EXPECT_EQ(guids[i].ToString(), texts[i]);
    }
    const std::unordered_set<Guid> set(guids.begin(), guids.end());
    EXPECT_EQ(set.size(), 4u);
    EXPECT_TRUE(set.contains(*Guid::Parse(texts[0])));
}

}  // namespace
}  // namespace engine
