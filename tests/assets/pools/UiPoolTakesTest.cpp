/*
 * Checks which template address the UI pool's convenience takes ask for, and which of them pass on
 * a cancellation token. The recording pool overrides the one call they all end in, stores its
 * arguments and creates nothing. The first test walks a table of argument values, and the second
 * compares the tokens of two takes.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "support/NullUiPool.h"

namespace game {
namespace {

// Records the address and cancellation each take asks the pool for.
class RecordingUiPool final : public test_support::NullUiPool {
public:
    // The takes under test arrive here with their choice already made. A finished task holding
    // null is enough, since the tests look at the arguments and not at the widget.
    engine::Task<engine::Component*> TakeByAddress(std::string path, const ComponentKind&,
                                                   engine::CancellationToken token) override {
        paths.push_back(std::move(path));
        tokens.push_back(std::move(token));
        return engine::Task<engine::Component*>::FromResult(nullptr);
    }

    // Both vectors grow together, so the same index in each describes the same take.
    std::vector<std::string> paths;
    std::vector<engine::CancellationToken> tokens;
};

using Any = engine::Component;

// One row of the table: a label for failure messages, the take to run and the address it must
// request.
struct TakeCase {
    const char* take;
    std::function<void(IUiPool&)> call;
    const char* address;
};

// The takes that choose their template from an argument, at the values that decide.
TEST(UiPoolTakes, ArgumentsChooseTheTemplate) {
    // The number is captured by value because the returned lambda outlives this call. Casting from
    // int also lets the table try values that fall through to the default.
    const auto offer = [](int type) {
        return [type](IUiPool& pool) {
            pool.TakeOfferRewardPack<Any>(static_cast<OfferTypeId>(type));
        };
    };
    const auto area = [](int number) {
        return [number](IUiPool& pool) { pool.TakeZombieNestAreaWidget<Any>(number); };
    };
    const auto wire = [](int side) {
        return
            [side](IUiPool& pool) { pool.TakeWireWidget<Any>(static_cast<WireAlignment>(side)); };
    };
    // The rows cover each special choice and its fallback. Offers 35 to 38 share the weekly
    // template, 14 and 41 the radio one, and 0, 39, 40 and 44 get the plain one. Areas 0 and 4, on
    // either side of 1 to 3, fall back to area 1, and wire side 7 falls back to the right.
    const std::vector<TakeCase> cases = {
        {"boss token offer", offer(9), "Prefabs/UI/BossRewardPackWidget"},
        {"radio offer", offer(14), "Prefabs/UI/RadioRewardPackWidget"},
        {"skins pass offer", offer(41), "Prefabs/UI/RadioRewardPackWidget"},
        {"scrap pack offer", offer(35), "Prefabs/UI/WeeklyRewardPackWidget"},
        {"great equipment offer", offer(36), "Prefabs/UI/WeeklyRewardPackWidget"},
        {"perk booster offer", offer(37), "Prefabs/UI/WeeklyRewardPackWidget"},
        {"powerful equipment offer", offer(38), "Prefabs/UI/WeeklyRewardPackWidget"},
        {"vip offer", offer(39), "Prefabs/UI/RewardPackWidget"},
        {"vip without ads offer", offer(40), "Prefabs/UI/RewardPackWidget"},
        {"unknown offer", offer(0), "Prefabs/UI/RewardPackWidget"},
        {"sandwich offer", offer(44), "Prefabs/UI/RewardPackWidget"},
        {"random equipment of a boss offer",
         [](IUiPool& pool) {
             // The plain take gives a boss offer its own template; this take uses the random
             // equipment template for it all the same.
             pool.TakeOfferRandomEquipmentRewardPack<Any>(OfferTypeId::BossToken);
         },
         "Prefabs/UI/RandomEquipmentRewardPackWidget"},
        {"area 0", area(0), "ZombieNestsAreaWidget_1"},
        {"area 1", area(1), "ZombieNestsAreaWidget_1"},
        {"area 2", area(2), "ZombieNestsAreaWidget_2"},
        {"area 3", area(3), "ZombieNestsAreaWidget_3"},
        {"area 4", area(4), "ZombieNestsAreaWidget_1"},
        {"left wire", wire(0), "Prefabs/UI/LeftWireWidget"},
        {"right wire", wire(1), "Prefabs/UI/RightWireWidget"},
        {"wire of no side", wire(7), "Prefabs/UI/RightWireWidget"},
    };
    for (const TakeCase& c : cases) {
        // A new pool for each row keeps the count at one, so a take that asked twice would be
        // caught.
        RecordingUiPool pool;
        c.call(pool);
        // This has to stop the test on failure, because front on an empty vector is undefined.
        ASSERT_EQ(pool.paths.size(), 1U) << c.take;
        EXPECT_EQ(pool.paths.front(), c.address) << c.take;
    }
}

TEST(UiPoolTakes, OnlyTheBossAvatarPassesItsCancellation) {
    RecordingUiPool pool;
    engine::CancellationTokenSource source;
    pool.TakeBossAvatarWidget<Any>(source.Token());
    pool.TakeItemRequirementWidget<Any>();
    // Cancelling after both takes shows that the first token is still tied to the source, while
    // the second, from a take that accepts none, is unaffected.
    source.Cancel();
    ASSERT_EQ(pool.tokens.size(), 2U);
    EXPECT_EQ(pool.paths.front(), "Prefabs/UI/BossDifficulty/BossAvatarWidget");
    EXPECT_TRUE(pool.tokens.front().IsCancellationRequested());
    EXPECT_FALSE(pool.tokens.back().IsCancellationRequested());
}

}  // namespace
}  // namespace game
