/*
 * Pins down how a seed, the chunk lists, a slot count and a defend area chance turn into a chain
 * of start, middle and end chunks. Fixed seeds are compared with fixed chains and with the
 * generator's next output, so both the picks and the number of draws are held in place. Further
 * tests take the chance to its two extremes and empty one list at a time. Config helpers build
 * only the lists that matter here.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <stdexcept>
#include <string>
#include <vector>

#include "config/records/ZombieNestsVisualsConfig.h"
#include "foundation/utils/MTRandomModule.h"
#include "nests/generator/ZombieNestChunkChain.h"

namespace game {
namespace {

using Addresses = std::vector<std::string>;

ZombieNestsVisualsConfig Lists(Addresses starts, Addresses middles, Addresses defendAreas,
                               Addresses ends, std::vector<ChunkIgnore> rules = {}) {
    ZombieNestsVisualsConfig config;
    config.startChunks = std::move(starts);
    config.middleChunks = std::move(middles);
    config.defendAreaChunks = std::move(defendAreas);
    config.endChunks = std::move(ends);
    config.ignoreRules = std::move(rules);
    return config;
}

// The defend area list has one entry, D, so a defend area is recognisable by name in any chain.
ZombieNestsVisualsConfig Fixture() {
    return Lists({"S1", "S2"}, {"M1", "M2", "M3"}, {"D"}, {"E1", "E2"});
}

struct ChainCase {
    const char* name;
    ZombieNestsVisualsConfig config;
    std::uint32_t seed;
    int slots;
    float chance;
    ZombieNestChunkChain expected;
    // The generator's next output after the chain: the barrel shuffle that follows starts here,
    // so a draw too many or too few moves every barrel.
    std::uint32_t nextDraw;
};

// Expected chains and next outputs come from a separate model of the reference generator.
TEST(ZombieNestChunkChainTest, SeedsGiveFixedChainsAndSpendTheDrawsInOrder) {
    // In the last two rows the same seed picks Y and then X. The rule keyed by X names Y, so X is
    // dropped after Y and the chain is just Y. Keyed by Y and naming X, the rule leaves X in
    // place. The next output is the same in both, so the dropped slot used up its draw.
    const ChainCase cases[] = {
        {"seed 50", Fixture(), 50, 2, 0.5F, {"S1", {"D", "M1"}, "E1"}, 2619664350U},
        {"seed 2", Fixture(), 2, 2, 0.5F, {"S1", {"D", "M1"}, "E2"}, 4070471979U},
        {"seed 3", Fixture(), 3, 2, 0.5F, {"S2", {"M2", "D"}, "E1"}, 2193987840U},
        {"three slots, no defend area",
         Fixture(),
         4,
         3,
         0.5F,
         {"S2", {"M3", "M1", "M2"}, "E2"},
         2566484361U},
        {"one candidate is reused",
         Lists({"S"}, {"M"}, {"D"}, {"E"}),
         7,
         3,
         0.0F,
         {"S", {"M", "M", "M"}, "E"},
         1322904761U},
        {"no slots: the end follows the start",
         Fixture(),
         50,
         0,
         0.5F,
         {"S1", {}, "E2"},
         319445101U},
        {"ignored slot spends its draw, the end follows slot 1",
         Lists({"S"}, {"Y", "X"}, {"D"}, {"E"}, {{"X", {"Y"}}}),
         2,
         2,
         0.0F,
         {"S", {"Y"}, "E"},
         2081981515U},
        {"a rule for another chunk does not apply",
         Lists({"S"}, {"Y", "X"}, {"D"}, {"E"}, {{"Y", {"X"}}}),
         2,
         2,
         0.0F,
         {"S", {"Y", "X"}, "E"},
         2081981515U},
    };
    for (const ChainCase& c : cases) {
        SCOPED_TRACE(c.name);
        // The second pass repeats the draw with a new generator on the same seed, so state carried
        // over from the first would show as a different chain.
        for (int run = 0; run < 2; ++run) {
            MTRandomModule mtRandom(c.seed);
            const ZombieNestChunkChain chain =
                DrawZombieNestChunkChain(c.config, c.slots, c.chance, mtRandom);
            EXPECT_EQ(chain.start, c.expected.start);
            EXPECT_EQ(chain.middles, c.expected.middles);
            EXPECT_EQ(chain.end, c.expected.end);
            // Read last because it advances the generator itself.
            EXPECT_EQ(mtRandom.NextUInt32(), c.nextDraw);
        }
    }
}

// At chance 1 the first slot is a defend area for each seed tried, and at chance 0 none of three
// slots is. In between it can land later: seed 3 above puts D in the second slot at 0.5.
TEST(ZombieNestChunkChainTest, DefendAreaChanceDecidesTheFirstSlot) {
    for (std::uint32_t seed : {1U, 2U, 3U, 50U}) {
        SCOPED_TRACE(seed);
        MTRandomModule always(seed);
        EXPECT_EQ(DrawZombieNestChunkChain(Fixture(), 2, 1.0F, always).middles.front(), "D");
        // Starts again from the seed, since the draw above has already advanced the other
        // generator.
        MTRandomModule never(seed);
        for (const std::string& middle :
             DrawZombieNestChunkChain(Fixture(), 3, 0.0F, never).middles) {
            EXPECT_NE(middle, "D");
        }
    }
}

struct EmptyListCase {
    ZombieNestsVisualsConfig config;
    float chance;
    const char* listName;
};

TEST(ZombieNestChunkChainTest, ANeededPickFromAnEmptyListThrowsNamingTheList) {
    // The chance steers the draw to the empty list: 0 makes the first slot need a middle chunk and
    // 1 makes it need a defend area. Start and end are needed either way, so 0.5 will do.
    const EmptyListCase cases[] = {
        {Lists({}, {"M"}, {"D"}, {"E"}), 0.5F, "startChunks"},
        {Lists({"S"}, {}, {"D"}, {"E"}), 0.0F, "middleChunks"},
        {Lists({"S"}, {"M"}, {}, {"E"}), 1.0F, "defendAreaChunks"},
        {Lists({"S"}, {"M"}, {"D"}, {}), 0.5F, "endChunks"},
    };
    for (const EmptyListCase& c : cases) {
        SCOPED_TRACE(c.listName);
        MTRandomModule mtRandom(50);
        try {
            DrawZombieNestChunkChain(c.config, 2, c.chance, mtRandom);
            // Reached only when the draw did not throw; otherwise control has gone to the handler.
            ADD_FAILURE() << "no error";
        } catch (const std::runtime_error& error) {
            EXPECT_NE(std::string(error.what()).find(c.listName), std::string::npos)
                << error.what();
        }
    }
    // Never needed: no defend area can be drawn with chance 0.
    MTRandomModule mtRandom(50);
    // Both slots fall to the single middle chunk, which is reused, and the empty defend area list
    // goes unnoticed.
    EXPECT_EQ(DrawZombieNestChunkChain(Lists({"S"}, {"M"}, {}, {"E"}), 2, 0.0F, mtRandom).middles,
              (Addresses{"M", "M"}));
}

}  // namespace
}  // namespace game
