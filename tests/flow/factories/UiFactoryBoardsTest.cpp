/*
 * Checks UiFactory's creation of a random circuit board from templates that share a label. The
 * constructor registers the templates with the fake asset service; the factory picks one by type
 * and active piece count, and the fake records the copy it makes. Tests then read the new object's
 * name to learn which template was chosen, and the list of copies to see that a failed request
 * built nothing.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <map>

#include "engine/core/Log.h"
#include "engine/random/Random.h"
#include "minigames/games/circuit/CircuitBoardTemplate.h"
#include "tests/flow/factories/UiFactoryFixture.h"

namespace game::testing {
namespace {

// Board templates under "circuitBoard": a type and a number of pieces each, and one template
// without a board at all.
class UiFactoryBoardsTest : public UiFactoryFixture {
protected:
    UiFactoryBoardsTest() {
        types.Register<PieceRotatingMinigameWidget>("PieceRotatingMinigameWidget");
        types.Register<CircuitWidget>("CircuitWidget");
        // Since the last piece is inactive, 6 here means five counted pieces and 4 means three. A
        // request for five pieces therefore fits PipesA, PipesC and PipesD, but not PipesB.
        Board("PipesA", PieceRotatingMinigameType::Pipes, 6);
        Board("PipesB", PieceRotatingMinigameType::Pipes, 4);
        Board("PipesC", PieceRotatingMinigameType::Pipes, 6);
        Board("PipesD", PieceRotatingMinigameType::Pipes, 6);
        // The fake would add a board to a copy of this template too, so a wrong pick would not
        // come back null; it would appear as a fourth name in the tally.
        assets.HoldsBoard("Decoration", types, R"({"objects":[{"name":"Decoration"}]})",
                          "circuitBoard");
    }

    // The pieces sit one level down, the last one inactive: only the active ones count.
    void Board(const std::string& address, PieceRotatingMinigameType type, int pieces) {
        std::string children;
        for (int i = 0; i < pieces; ++i) {
            // For pieces = 4 this writes four entries, the commas before the second to fourth, and
            // marks the entry at i = 3 as inactive. With pieces = 0 the Row gets an empty list.
            children += std::string(i > 0 ? "," : "") + R"({"name":"Piece",)" +
                        (i + 1 == pieces ? R"("active":false,)" : "") +
                        R"("components":[{"type":"CircuitWidget"}]})";
        }
        const std::string json =
            R"({"objects":[{"name":")" + address +
            R"(","components":[{"type":"PieceRotatingMinigameWidget","fields":{"minigameType":)" +
            std::to_string(static_cast<int>(type)) +
            R"(}}],"children":[{"name":"Row","children":[)" + children + "]}]}]}";
        assets.HoldsBoard(address, types, json, "circuitBoard");
    }

    engine::TypeRegistry types;
};

TEST_F(UiFactoryBoardsTest, ATemplateTellsItsBoardTypeAndPiecesWithoutBeingBuilt) {
    // Parses without going through the fake assets, so no object is made. The stored minigameType
    // 1 has to come back as Wires, and both children count because neither sets an active flag.
    const engine::TemplateParseResult parsed = engine::ParseTemplate(
        R"({"objects":[{"name":"B","components":[{"type":"PieceRotatingMinigameWidget",
            "fields":{"minigameType":1}}],"children":[{"components":[{"type":"CircuitWidget"}]},
            {"components":[{"type":"CircuitWidget"}]}]}]})",
        "B", {&types});
    ASSERT_TRUE(parsed.Ok()) << parsed.error;
    const std::optional<CircuitBoardTemplate> board = CircuitBoardTemplate::Read(*parsed.value);
    ASSERT_TRUE(board.has_value());
    EXPECT_EQ(board->minigameType, PieceRotatingMinigameType::Wires);
    EXPECT_EQ(board->piecesCount, 2);
}

TEST_F(UiFactoryBoardsTest, OnlyBoardsOfTheTypeAndPiecesAreChosenEachAsOften) {
    // With the seed fixed the run repeats exactly. 300 draws over three boards average 100 each,
    // and the bounds accept 71 to 129.
    engine::Random::InitState(7);
    std::map<std::string, int> chosen;
    for (int i = 0; i < 300; ++i) {
        PieceRotatingMinigameWidget* board =
            Finish(factory.CreateRandomCircuitBoard(PieceRotatingMinigameType::Pipes, 5));
        ASSERT_NE(board, nullptr);
        // Copies are named after their template's address, so the object's name identifies the
        // choice.
        ++chosen[board->gameObject()->Name()];
    }
    EXPECT_EQ(chosen.size(), 3u);
    for (const auto& [name, times] : chosen) {
        EXPECT_NE(name, "PipesB");
        EXPECT_GT(times, 70) << name;
        EXPECT_LT(times, 130) << name;
    }
    EXPECT_EQ(assets.copies.back().placement.parent, nullptr);
    EXPECT_FALSE(assets.copies.back().placement.at.has_value());

    // Without a count PipesB may be chosen as well, so just the existence of a board is checked.
    PieceRotatingMinigameWidget* any =
        Finish(factory.CreateRandomCircuitBoard(PieceRotatingMinigameType::Pipes));
    ASSERT_NE(any, nullptr);
}

TEST_F(UiFactoryBoardsTest, NoMatchingBoardIsLoggedAndCreatesNothing) {
    struct Case {
        // A plain function pointer is enough because the lambdas below capture nothing; the
        // factory is passed in instead.
        engine::Task<PieceRotatingMinigameWidget*> (*create)(UiFactory&);
        std::vector<std::string> errors;
    };
    // The request for 6 Pipes pieces fails because templates written with six entries count as
    // five. The Unknown request logs two errors, and the last one is also the task's failure
    // message.
    const Case cases[] = {
        {[](UiFactory& f) { return f.CreateRandomCircuitBoard(PieceRotatingMinigameType::Wires); },
         {"No minigame found for type Wires"}},
        {[](UiFactory& f) {
             return f.CreateRandomCircuitBoard(PieceRotatingMinigameType::Pipes, 6);
         },
         {"No minigame found for type Pipes with pieces count 6"}},
        {[](UiFactory& f) {
             return f.CreateRandomCircuitBoard(PieceRotatingMinigameType::Unknown);
         },
         {"Piece rotating minigame type is unknown", "No minigame found for type Unknown"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.errors.back());
        engine::LogCapture capture;
        const std::size_t copies = assets.copies.size();
        engine::Task<PieceRotatingMinigameWidget*> task = c.create(factory);
        Settle(task);
        EXPECT_TRUE(task.IsFaulted());
        EXPECT_EQ(FailureOf(task), c.errors.back());
        // Collects the error entries in order and compares the whole list, so an extra, missing or
        // swapped message fails the case.
        std::vector<std::string> errors;
        for (const engine::LogEntry& entry : capture.Entries()) {
            if (entry.level == engine::LogLevel::Error) {
                errors.push_back(entry.message);
            }
        }
        EXPECT_EQ(errors, c.errors);
        EXPECT_EQ(assets.copies.size(), copies);
    }
}

}  // namespace
}  // namespace game::testing
