/*
 * Checks that ScrubSecrets() replaces tokens, Bearer and Basic credentials and pgs. codes with
 * fixed markers and leaves other text alone, including very long input and fuzzed text.
 */
#include <gtest/gtest.h>

#include <string>

#include "persistence/backend/SecretScrubber.h"
#include "support/FuzzLoop.h"

namespace game::gamekit {
namespace {

TEST(SecretScrubber, RemovesWhatLooksLikeACredential) {
    // The unchanged rows are near misses: eyJ with no dot after it, Bearer followed by nothing or
    // by a bracket, and a bare "pgs.". Because a bracket does not start a credential, "Bearer
    // [token removed]" stays as it is when scrubbed again.
    const struct {
        const char* text;
        const char* scrubbed;
    } cases[] = {
        {"token eyJhbGciOi.eyJ1aWQiOiJ4In0.c2ln end", "token [token removed] end"},
        {"eyJa.b", "[token removed]"},
        {"eyJnodot here", "eyJnodot here"},
        {"Authorization: Bearer abc.DEF~+/=-1 next", "Authorization: Bearer [removed] next"},
        {"Basic\t\tZGVmYXVsdGtleTo=", "Basic [removed]"},
        {"Bearer", "Bearer"},
        {"Bearer [x]", "Bearer [x]"},
        {"code pgs.A1_b-2.c!", "code [code removed]!"},
        {"pgs.", "pgs."},
        {"Bearer eyJa.b.c", "Bearer [token removed]"},
        {"plain text", "plain text"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ScrubSecrets(c.text), c.scrubbed) << c.text;
    }
}

// Backend error messages of any length are scrubbed in one pass over the text.
TEST(SecretScrubber, LongMessagesAreScannedWithoutRecursion) {
    const std::string longToken = "eyJ" + std::string(2'000'000, 'a');
    EXPECT_EQ(ScrubSecrets(longToken), longToken);
    // The dot alone decides: the same two million letters stay untouched without it.
    EXPECT_EQ(ScrubSecrets(longToken + ".b"), "[token removed]");
    const std::string longCredential = "Bearer " + std::string(2'000'000, 'x');
    EXPECT_EQ(ScrubSecrets(longCredential), "Bearer [removed]");
    // Each letter here could begin eyJ, which gives a million possible starts and no match.
    const std::string manyStarts(1'000'000, 'e');
    EXPECT_EQ(ScrubSecrets(manyStarts), manyStarts);
}

TEST(SecretScrubber, Fuzz) {
    test_support::RunFuzzLoop(
        {"eyJ" + std::string(10'000, 'a'), "Bearer eyJa.b.c pgs.x Basic y", "pgs.pgs.pgs."},
        [](std::string_view text) {
            const std::string scrubbed = ScrubSecrets(text);
            EXPECT_EQ(ScrubSecrets(scrubbed), scrubbed) << "scrubbing twice changes nothing";
        });
}

}  // namespace
}  // namespace game::gamekit
