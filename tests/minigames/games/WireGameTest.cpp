/*
 * Plays the wire-matching game through its service: deal two columns of coloured ends, link them
 * in pairs, and count the wins. The fixture builds the service over a real factory and container,
 * then hands it to a stub facade through which the ends reach it. Start deals a new set of ends
 * each time, so the tests look their ends up again after every deal. A win is reported through the
 * service's completion event, which the fixture turns into a counter that the tests reset
 * themselves.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <memory>
#include <stdexcept>
#include <vector>

#include "engine/core/Log.h"
#include "engine/di/DiContainer.h"
#include "engine/random/Random.h"
#include "engine/scene/World.h"
#include "foundation/contracts/minigames/IMiniGamesFacade.h"
#include "foundation/contracts/ui/UIManagerProvider.h"
#include "foundation/scenes/InstantiatorProvider.h"
#include "minigames/games/wire/WireConnector.h"
#include "minigames/games/wire/WireMiniGameFactory.h"
#include "minigames/games/wire/WireMiniGameService.h"
#include "tests/support/FakeLocalization.h"

namespace game {
namespace {

// Only the wire game is real; the ends reach it back through the facade.
class WireOnly : public IMiniGamesFacade {
public:
    // The games outside this test throw, so a stray call ends the test with an error instead of
    // quietly returning something usable.
    IMiniGameAssets& Assets() override { throw std::logic_error("unused"); }
    ICircuitBoardMiniGameService& CircuitBoardMiniGame() override {
        throw std::logic_error("unused");
    }
    IWaterPipeMiniGameService& WaterPipeMiniGame() override { throw std::logic_error("unused"); }
    IWireMiniGameService& WireMiniGame() override { return *wire; }
    // Must be set before an end asks for the wire game, as the accessor dereferences it unchecked;
    // the fixture's constructor does so.
    IWireMiniGameService* wire = nullptr;
};

using Colours = std::multiset<WireType>;

class WireGame : public ::testing::Test {
protected:
    WireGame() {
        container.Bind<ILocalizationService>().To<test_support::FakeLocalization>().FromInstance(
            localization);
        container.Bind<IMiniGamesFacade>().To<WireOnly>().FromInstance(facade);
        container.Bind<UIManagerProvider>().FromInstance(uiProvider);
        container.Build();
        facade.wire = &service;
        // A fixed seed makes the random draws repeat from run to run, so a failing deal can be
        // reproduced.
        engine::Random::InitState(139);
        service.OnCompleted().Subscribe([this] { ++wins; });
    }

    // Returns a multiset, so slot order is ignored but a repeated colour still counts; a plain set
    // would hide the second end of the same colour.
    Colours ColumnOf(WireAlignment alignment) const {
        Colours colours;
        for (const auto& end : service.Wires()) {
            if (end->Alignment() == alignment) {
                colours.insert(end->Type());
            }
        }
        return colours;
    }
    // The first free end of that colour and column.
    WireConnector* Free(WireAlignment alignment, WireType type) const {
        for (const auto& end : service.Wires()) {
            if (end->Alignment() == alignment && end->Type() == type && !end->IsConnected()) {
                // The pointer is borrowed from the service's list, so fetch a new one after each
                // Start.
                return end.get();
            }
        }
        return nullptr;
    }

    // Members are built in this order and the later ones take the earlier: world, container,
    // provider, factory, service. The bindings are added afterwards, in the constructor body, when
    // all of these already exist.
    engine::World world;
    engine::DiContainer container{world};
    test_support::FakeLocalization localization;
    WireOnly facade;
    UIManagerProvider uiProvider;
    InstantiatorProvider provider{container.Instantiator()};
    WireMiniGameFactory factory{provider};
    WireMiniGameService service{uiProvider, factory};
    int wins = 0;
};

TEST_F(WireGame, DealsPairedColoursFirstAndTheSurplusToTheLongerColumn) {
    using W = WireType;
    struct Case {
        int left;
        int right;
        Colours leftColours;
        Colours rightColours;
    };
    const std::vector<Case> cases{
        {3, 3, {W::Red, W::Blue, W::Yellow}, {W::Red, W::Blue, W::Yellow}},
        {4, 2, {W::Red, W::Blue, W::Yellow, W::Green}, {W::Red, W::Blue}},
        {2, 4, {W::Red, W::Blue}, {W::Red, W::Blue, W::Yellow, W::Green}},
        {1, 5, {W::Red}, {W::Red, W::Blue, W::Yellow, W::Green, W::Purple}},
    };
    const engine::LogCapture quiet;
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.left << "/" << c.right);
        service.Start(c.left, c.right);
        // The same service is dealt again for each case, so an exact size also shows that ends of
        // the previous deal are gone.
        EXPECT_EQ(service.Wires().size(), static_cast<std::size_t>(c.left + c.right));
        EXPECT_EQ(ColumnOf(WireAlignment::Left), c.leftColours);
        EXPECT_EQ(ColumnOf(WireAlignment::Right), c.rightColours);
    }
}

TEST_F(WireGame, SixPairsHoldEveryColourAndOneRepeatOnBothSides) {
    const engine::LogCapture quiet;
    // There are five colours for six pairs, so one colour must appear twice. Comparing the columns
    // as multisets checks that the same colour repeats on both sides; twenty deals cover different
    // choices of the repeat.
    for (int deal = 0; deal < 20; ++deal) {
        service.Start(6, 6);
        const Colours left = ColumnOf(WireAlignment::Left);
        EXPECT_EQ(left, ColumnOf(WireAlignment::Right));
        std::set<WireType> distinct(left.begin(), left.end());
        EXPECT_EQ(distinct.size(), 5U);
    }
}

TEST_F(WireGame, TheShuffleReachesEveryOrderOfTheSlots) {
    const engine::LogCapture quiet;
    std::set<std::vector<int>> orders;
    for (int deal = 0; deal < 400; ++deal) {
        service.Start(1, 2);
        std::vector<int> order;
        for (const auto& end : service.Wires()) {
            // Packs colour and column into one number, unique as long as the column is 0 or 1. The
            // column is needed because a 1/2 deal holds Red on both sides: by colour alone the two
            // Reds would look the same and only 3 orders could be told apart, not 6.
            order.push_back(static_cast<int>(end->Type()) * 2 + static_cast<int>(end->Alignment()));
        }
        orders.insert(order);
    }
    EXPECT_EQ(orders.size(), 6U) << "three distinct ends, 3! orders";
}

TEST_F(WireGame, OnlyFreeEndsOfOneColourInOppositeColumnsLink) {
    const engine::LogCapture quiet;
    service.Start(2, 2);
    WireConnector* redLeft = Free(WireAlignment::Left, WireType::Red);
    WireConnector* redRight = Free(WireAlignment::Right, WireType::Red);
    WireConnector* blueLeft = Free(WireAlignment::Left, WireType::Blue);
    WireConnector* blueRight = Free(WireAlignment::Right, WireType::Blue);
    ASSERT_TRUE(redLeft && redRight && blueLeft && blueRight);
    // The refused attempts come first and must leave both ends free, or the valid Red link further
    // down would fail.
    EXPECT_FALSE(redLeft->TryConnect(*redLeft)) << "itself";
    EXPECT_FALSE(redLeft->TryConnect(*blueLeft)) << "same column";
    EXPECT_FALSE(redLeft->TryConnect(*blueRight)) << "another colour";
    EXPECT_TRUE(redRight->TryConnect(*redLeft));
    EXPECT_EQ(redLeft->ConnectedWire(), redRight);
    EXPECT_EQ(redRight->ConnectedWire(), redLeft);
    EXPECT_FALSE(blueRight->TryConnect(*redLeft)) << "already linked";
    // Blue is still unlinked, so one link out of two does not finish a 2/2 game.
    EXPECT_EQ(wins, 0);
}

// The game is won when every end of the smaller column is linked, whichever side each drag
// started from, and told once.
TEST_F(WireGame, TheLastLinkOfTheSmallerColumnWinsOnce) {
    using W = WireType;
    struct Link {
        WireAlignment from;
        W colour;
    };
    struct Case {
        int left;
        int right;
        std::vector<Link> links;
    };
    // In the 4/2 and 2/4 deals two links are enough: Yellow and Green exist only in the longer
    // column and stay unlinked when the game is won.
    const std::vector<Case> cases{
        {3,
         3,
         {{WireAlignment::Left, W::Red},
          {WireAlignment::Right, W::Blue},
          {WireAlignment::Left, W::Yellow}}},
        {4, 2, {{WireAlignment::Right, W::Red}, {WireAlignment::Left, W::Blue}}},
        {2, 4, {{WireAlignment::Left, W::Blue}, {WireAlignment::Right, W::Red}}},
    };
    const engine::LogCapture quiet;
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.left << "/" << c.right);
        service.Start(c.left, c.right);
        // Cleared after Start, so the count covers only the links made in this case.
        wins = 0;
        for (std::size_t i = 0; i < c.links.size(); ++i) {
            EXPECT_EQ(wins, 0) << "before link " << i;
            // Looked up inside the loop because Free skips linked ends, so each step sees the
            // state left by the links before it.
            WireConnector* from = Free(c.links[i].from, c.links[i].colour);
            WireConnector* to =
                Free(WireMiniGameFactory::GetOppositeAlignment(c.links[i].from), c.links[i].colour);
            ASSERT_TRUE(from != nullptr && to != nullptr);
            EXPECT_TRUE(from->TryConnect(*to));
        }
        EXPECT_EQ(wins, 1);
    }
}

TEST_F(WireGame, AnEmptyColumnIsRaisedToOneSoTheGameCanBeWon) {
    for (const auto& [left, right] : std::vector<std::pair<int, int>>{{0, 3}, {3, -2}}) {
        // A new capture for each pair, so the second case has to log its own error and cannot pass
        // on the first one's.
        engine::LogCapture log;
        service.Start(left, right);
        EXPECT_TRUE(std::any_of(log.Entries().begin(), log.Entries().end(), [](const auto& e) {
            return e.level == engine::LogLevel::Error &&
                   e.message.find("raised to 1") != std::string::npos;
        }));
        // Uses the requested counts: 0/3 is played as 1/3 with the left column smaller, and 3/-2
        // as 3/1 with the right one smaller.
        const auto smaller = left < right ? WireAlignment::Left : WireAlignment::Right;
        EXPECT_EQ(ColumnOf(smaller), Colours{WireType::Red});
        wins = 0;
        // The raised column holds a single Red end, so this one link completes it and wins.
        ASSERT_TRUE(Free(smaller, WireType::Red)
                        ->TryConnect(*Free(WireMiniGameFactory::GetOppositeAlignment(smaller),
                                           WireType::Red)));
        EXPECT_EQ(wins, 1);
    }
}

}  // namespace
}  // namespace game
