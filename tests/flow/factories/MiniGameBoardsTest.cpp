/*
 * Checks how a circuit board template is picked by type and piece count, through MiniGameAssets
 * and by reading one parsed template directly. The fixture's constructor builds JSON templates and
 * registers them with the fake asset service under one label, so the tests start from the same
 * seven addresses. Draws run as tasks that the base fixture steps frame by frame until they end,
 * and a picked template is told by its source address. Failures are checked both in the task and
 * in the captured log.
 */
#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <string>

#include "engine/core/Log.h"
#include "engine/random/Random.h"
#include "minigames/games/MiniGameAssets.h"
#include "minigames/games/circuit/CircuitBoardTemplate.h"
#include "tests/flow/factories/UiFactoryFixture.h"

namespace game::testing {
namespace {

// The circuit game's board lookup over templates labelled "circuitBoard": two playable boards
// of each type, and two that could never be won.
class MiniGameBoards : public UiFactoryFixture {
protected:
    MiniGameBoards() {
        types.Register<PieceRotatingMinigameWidget>("PieceRotatingMinigameWidget");
        types.Register<CircuitWidget>("CircuitWidget");
        // A Pipes draw for three pieces has two valid answers, PipesThreeA and PipesThreeB;
        // PipesFour joins them when no count is given.
        Board("PipesThreeA", PieceRotatingMinigameType::Pipes, {"1", "2", "3"});
        Board("PipesThreeB", PieceRotatingMinigameType::Pipes, {"4", "4", "1"});
        Board("PipesFour", PieceRotatingMinigameType::Pipes, {"1", "2", "3", "4"});
        Board("WiresThree", PieceRotatingMinigameType::Wires, {"3", "3", "2"});
        Board("UnknownTwo", PieceRotatingMinigameType::Unknown, {"1", "2"});
        Board("PipesNoPieces", PieceRotatingMinigameType::Pipes, {});
        // Has three pieces like PipesThreeA, so the count alone would admit it; the piece with
        // targetDirection 0 is what rules it out.
        Board("PipesAimedNowhere", PieceRotatingMinigameType::Pipes, {"1", "0", "2"});
    }

    void Board(const std::string& address, PieceRotatingMinigameType type,
               const std::vector<std::string>& targets) {
        std::string pieces;
        for (const std::string& target : targets) {
            // The comma goes before every piece but the first. With no targets the string stays
            // empty and the template gets a valid, empty children array.
            pieces += std::string(pieces.empty() ? "" : ",") +
                      R"({"name":"Piece","components":[{"type":"CircuitWidget","fields":)" +
                      R"({"targetDirection":)" + target + "}}]}";
        }
        assets.HoldsBoard(address, types,
                          R"({"objects":[{"name":")" + address +
                              R"(","components":[{"type":"PieceRotatingMinigameWidget",)" +
                              R"("fields":{"minigameType":)" +
                              std::to_string(static_cast<int>(type)) + R"(}}],"children":[)" +
                              pieces + "]}]}",
                          "circuitBoard");
    }
    // Runs one draw to its end. A null board becomes an empty name, which would show up in the
    // tallies as an extra key and break their size checks.
    std::string Drawn(PieceRotatingMinigameType type, std::optional<int> pieces) {
        const auto board = Finish(boards.GetRandomCircuitBoardPrefab(type, pieces));
        return board != nullptr ? board->Source() : std::string();
    }

    engine::TypeRegistry types;
    MiniGameAssets boards{assets};
};

TEST_F(MiniGameBoards, OnlyPlayableBoardsOfTheTypeAndCountComeUpAndEachOfThemDoes) {
    // The fixed seed makes the tallies repeatable. 200 draws over two boards average 100 each, so
    // a floor of 60 leaves room for chance but still catches a lopsided pick.
    engine::Random::InitState(139);
    const engine::LogCapture quiet;
    std::map<std::string, int> drawn;
    for (int i = 0; i < 200; ++i) {
        ++drawn[Drawn(PieceRotatingMinigameType::Pipes, 3)];
    }
    EXPECT_EQ(drawn.size(), 2U);
    EXPECT_GT(drawn["PipesThreeA"], 60);
    EXPECT_GT(drawn["PipesThreeB"], 60);
    std::map<std::string, int> anyCount;
    for (int i = 0; i < 300; ++i) {
        ++anyCount[Drawn(PieceRotatingMinigameType::Pipes, std::nullopt)];
    }
    EXPECT_EQ(anyCount.size(), 3U) << "the two three-piece boards and the four-piece one";
    // Looked up with count(), since operator[] would insert the missing names with a zero tally.
    EXPECT_EQ(anyCount.count("PipesNoPieces") + anyCount.count("PipesAimedNowhere"), 0U);
    EXPECT_TRUE(quiet.Contains(engine::LogLevel::Error, "PipesNoPieces"));
    EXPECT_TRUE(quiet.Contains(engine::LogLevel::Error, "PipesAimedNowhere"));
}

TEST_F(MiniGameBoards, AnUnknownTypeIsLoggedAndStillYieldsAnUnknownBoard) {
    const engine::LogCapture log;
    EXPECT_EQ(Drawn(PieceRotatingMinigameType::Unknown, std::nullopt), "UnknownTwo");
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "Piece rotating minigame type is unknown"));
}

TEST_F(MiniGameBoards, NoMatchingBoardIsLoggedAndFails) {
    struct Case {
        PieceRotatingMinigameType type;
        std::optional<int> pieces;
        std::string error;
    };
    // The one Wires board has three pieces, so asking for four fails. PipesNoPieces does have zero
    // pieces, but being unplayable it must not answer a request for zero.
    const std::vector<Case> cases{
        {PieceRotatingMinigameType::Wires, 4,
         "No minigame found for type Wires with pieces count 4"},
        {PieceRotatingMinigameType::Pipes, 0,
         "No minigame found for type Pipes with pieces count 0"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.error);
        const engine::LogCapture log;
        const auto task = boards.GetRandomCircuitBoardPrefab(c.type, c.pieces);
        Settle(task);
        EXPECT_TRUE(task.IsFaulted());
        EXPECT_EQ(FailureOf(task), c.error);
        EXPECT_TRUE(log.Contains(engine::LogLevel::Error, c.error));
    }
}

TEST_F(MiniGameBoards, ATemplateCountsOnlyItsActivePieces) {
    // The first piece is a direct active child, the second is inactive, and the third sits one
    // level deeper under a child without components. That gives 1 + 0 + 1 = 2: depth does not
    // matter, the active flag does.
    const engine::TemplateParseResult parsed = engine::ParseTemplate(
        R"({"objects":[{"name":"B","components":[{"type":"PieceRotatingMinigameWidget"}],
            "children":[{"components":[{"type":"CircuitWidget"}]},
            {"active":false,"components":[{"type":"CircuitWidget"}]},
            {"children":[{"components":[{"type":"CircuitWidget"}]}]}]}]})",
        "B", {&types});
    ASSERT_TRUE(parsed.Ok()) << parsed.error;
    const std::optional<CircuitBoardTemplate> board = CircuitBoardTemplate::Read(*parsed.value);
    ASSERT_TRUE(board.has_value());
    EXPECT_EQ(board->piecesCount, 2);
    EXPECT_TRUE(board->Playable());
}

}  // namespace
}  // namespace game::testing
