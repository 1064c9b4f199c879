/*
 * Checks how the location generator fills a 3 by 3 grid from four lists of chunk templates:
 * primary, special, secondary and one-by-one. A fixture builds one generator in its own world, and
 * its Generate helper runs the phases and turns the grid into text, which most tests compare with
 * a written layout. The seed sets the order in which the templates of a list are tried, so the
 * first test pins that order on its own.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "expeditions/generation/ExpeditionLocationGenerator.h"
#include "foundation/utils/MTRandomModule.h"
#include "support/WorldFrames.h"
#include "tests/expeditions/generation/ChunkFixtures.h"
#include "tests/expeditions/generation/GridRows.h"

namespace generation_test {
namespace {

using game::ChunkTemplates;
using game::ExpeditionLocationGenerator;
using Flag = GridPositionPreference;

class LocationGenerator : public ::testing::Test {
protected:
    // Cell (x, z) stands at the origin plus 15 per step, so (1, 1) is at x = -30 + 15 = -15 and z
    // = -60 + 15 = -45.
    LocationGenerator() {
        engine::GameObject* object = world.CreateGameObject("Generator");
        generator = object->AddComponent<ExpeditionLocationGenerator>();
        generator->size = 3;
        generator->cellSize = 15;
        generator->origin = {-30.0f, 0.0f, -60.0f};
        generator->Construct(assets);
    }
    ~LocationGenerator() override { test_support::DestroyAllObjects(world); }

    std::string Generate(std::uint32_t seed, const ChunkTemplates& primary,
                         const ChunkTemplates& special, const ChunkTemplates& secondary,
                         const ChunkTemplates& oneByOne) {
        generator->Generate(seed, primary, special, secondary, oneByOne, true);
        return Rows(*generator->Grid());
    }

    engine::World world;
    NamingAssets assets{world};
    ExpeditionLocationGenerator* generator = nullptr;
};

// The upper bound, count - 1, is included, so each result is a permutation of all template
// indices. Seed 0 with three entries gives 1, 2, 0, which tests below rely on.
TEST(VisitingOrder, FollowsTheSeededSequenceOfEachLength) {
    struct Case {
        std::uint32_t seed;
        int count;
        std::vector<int> order;
    };
    const std::vector<Case> cases{
        {123, 1, {0}},
        {123, 2, {1, 0}},
        {123, 3, {2, 0, 1}},
        {123, 5, {1, 4, 0, 3, 2}},
        {123, 9, {2, 0, 6, 5, 7, 8, 3, 1, 4}},
        {0, 3, {1, 2, 0}},
    };
    for (const Case& c : cases) {
        game::MTRandomModule random(c.seed);
        EXPECT_EQ(random.RandomRangeUniqueSequence(0, c.count - 1, c.count), c.order)
            << "seed " << c.seed << ", " << c.count << " templates";
    }
}

// Two primaries are tried as 1, 0, so P2 goes first and fills the lower left 2 by 2 block. X takes
// the upper right corner. S3 gets its corner, S1 finds the middle taken, and S2 goes to the middle
// right because X holds its other cell. F prefers the corner X holds, so it lands on another free
// cell, and A takes the last one.
TEST_F(LocationGenerator, LaysOutTheWorkedExample) {
    const std::string layout = Generate(
        123, {Chunk("P1", Flag::Middle, 2), Chunk("P2", Flag::LeftBottomCorner, 2)},
        {Chunk("X", Flag::RightUpperCorner)},
        {Chunk("S1", Flag::Middle), Chunk("S2", Flag::RightUpperCorner | Flag::MiddleRight),
         Chunk("S3", Flag::RightBottomCorner)},
        {Chunk("A", Flag::LeftBottomCorner), Chunk("B", Flag::LeftUpperCorner),
         Chunk("C", Flag::RightBottomCorner), Chunk("D", Flag::Middle),
         Chunk("E", Flag::LeftBottomCorner), Chunk("F", Flag::RightUpperCorner)});
    EXPECT_EQ(layout, "A, F, X / P2, P2, S2 / P2, P2, S3");
    // D fit nowhere and took the remaining attempts: B, C and E were never copied.
    EXPECT_EQ(assets.made, (std::vector<std::string>{"P2", "X", "S3", "S2", "F", "A"}));
}

TEST_F(LocationGenerator, PlacesACopyAtItsFirstCellUnderTheGenerator) {
    // The shape holds only (1, 1) of its 2 by 2 box, so anchored at the lower left corner it
    // covers grid cell (1, 1) alone.
    Generate(123, {Chunk("P2", Flag::LeftBottomCorner, 2, {{1, 1}})}, {}, {}, {});
    const engine::GameObject* copy = generator->Grid()->GetGridObject(1, 1)->GetExpeditionChunk();
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->transform()->Parent(), generator->transform());
    // Its shape's (0, 0) is unset, so it stands on its first occupied cell, not its anchor.
    const engine::Vector3 position = copy->transform()->Position();
    EXPECT_FLOAT_EQ(position.x, -15.0f);
    EXPECT_FLOAT_EQ(position.z, -45.0f);
}

TEST_F(LocationGenerator, PhasesPlaceByTheirOwnRules) {
    struct Case {
        const char* name;
        ChunkTemplates primary, special, secondary, oneByOne;
        std::string layout;
    };
    // Seed 0 tries three templates as 1, 2, 0. In the special case X2 comes first and finds no
    // free 2 by 2 block, so X3 and X1 stay out although their corners are free. In the fill case B
    // is placed, C ends the phase, and A is never reached.
    const std::vector<Case> cases{
        {"the primary phase has one attempt: its second template is never tried",
         {Chunk("P1", Flag::RightUpperCorner), Chunk("P2", Flag::LeftBottomCorner)},
         {},
         {},
         {},
         "., ., P1 / ., ., . / ., ., ."},
        {"a secondary template fitting none of its first cells is skipped",
         {Chunk("P", Flag::Middle)},
         {},
         {Chunk("S1", Flag::RightUpperCorner), Chunk("S2", Flag::Middle),
          Chunk("S3", Flag::LeftBottomCorner)},
         {},
         "., ., S1 / ., P, . / S3, ., ."},
        {"a secondary template is never placed by a fallback scan",
         {Chunk("P", Flag::Middle, 2)},
         {},
         {Chunk("S", Flag::Middle)},
         {},
         "., P, P / ., P, P / ., ., ."},
        {"a special template fitting nowhere ends the special phase",
         {Chunk("P", Flag::LeftBottomCorner, 2)},
         {Chunk("X1", Flag::RightUpperCorner), Chunk("X2", Flag::Middle, 2),
          Chunk("X3", Flag::LeftUpperCorner)},
         {},
         {},
         "., ., . / P, P, . / P, P, ."},
        {"a fill template without flags ends the fill phase",
         {},
         {},
         {},
         {Chunk("A", Flag::LeftBottomCorner), Chunk("B", Flag::LeftUpperCorner),
          Chunk("C", NoFlags())},
         "B, ., . / ., ., . / ., ., ."},
        {"the fill phase places each template once and stops when the grid is full",
         {Chunk("P", Flag::LeftBottomCorner, 3, {{0, 0}, {1, 0}, {2, 0}, {0, 1}, {1, 1}, {2, 1}})},
         {},
         {},
         {Chunk("A", Flag::LeftUpperCorner), Chunk("B", Flag::LeftUpperCorner),
          Chunk("C", Flag::LeftUpperCorner), Chunk("D", Flag::LeftUpperCorner)},
         "C, D, A / P, P, P / P, P, P"},
    };
    for (const Case& c : cases) {
        // One generator serves every case, so each layout also needs the chunks of the case before
        // to be gone.
        EXPECT_EQ(Generate(0, c.primary, c.special, c.secondary, c.oneByOne), c.layout) << c.name;
    }
}

TEST_F(LocationGenerator, AnEmptyShapeCountsAsPlacedWithoutACellOrAMove) {
    // Size 0 occupies no cell, so A can still take the middle. The copy of Nothing exists as the
    // first child, but its x stays 0 instead of following the origin at -30.
    EXPECT_EQ(Generate(0, {}, {Chunk("Nothing", Flag::Middle, 0)}, {}, {Chunk("A", Flag::Middle)}),
              "., ., . / ., A, . / ., ., .");
    ASSERT_EQ(generator->transform()->ChildCount(), 2);
    const engine::GameObject* nothing = generator->transform()->GetChild(0)->gameObject();
    EXPECT_EQ(nothing->Name(), "Nothing");
    EXPECT_FLOAT_EQ(nothing->transform()->Position().x, 0.0f);
}

TEST_F(LocationGenerator, AMissingTemplateUsesUpTheAttemptsOfItsPhase) {
    // Seed 0 visits 3 entries as 1, 2, 0: the missing one comes first and blocks the rest.
    const std::string layout =
        Generate(0, {}, {}, {},
                 {Chunk("A", Flag::LeftBottomCorner), nullptr, Chunk("C", Flag::LeftUpperCorner)});
    EXPECT_EQ(layout, "., ., . / ., ., . / ., ., .");
}

TEST_F(LocationGenerator, TheSameSeedAndListsGiveTheSameCellsEveryTime) {
    const ChunkTemplates primary{Chunk("P1", Flag::Middle, 2),
                                 Chunk("P2", Flag::LeftBottomCorner, 2)};
    const ChunkTemplates fill{Chunk("A", Flag::LeftUpperCorner),
                              Chunk("B", Flag::RightBottomCorner), Chunk("C", Flag::MiddleTop),
                              Chunk("D", Flag::MiddleRight), Chunk("E", Flag::MiddleLeft)};
    // One 2 by 2 primary and five single chunks fill 4 + 5 = 9 cells, so a run makes six copies.
    // Twelve children would mean that the first run's copies were still there.
    const std::string first = Generate(10, primary, {}, {}, fill);
    EXPECT_EQ(Generate(10, primary, {}, {}, fill), first);
    EXPECT_EQ(generator->transform()->ChildCount(), 6) << "a clean-up removed the first copies";
}

}  // namespace
}  // namespace generation_test
