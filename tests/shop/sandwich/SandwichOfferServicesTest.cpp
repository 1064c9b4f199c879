#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "config/records/OfferConfig.h"
#include "config/records/StoreProductConfig.h"
#include "engine/core/Log.h"
#include "foundation/utils/EnumInfo.h"
#include "tests/shop/sandwich/SandwichOfferRig.h"

namespace game::sandwich_test {
namespace {

using K = OfferTypeId;

class SandwichOfferServices : public ::testing::Test {
protected:
    void StartAt(engine::DateTime moment) {
        rig.clock.Set(moment);
        rig.Start();
    }
    OfferTypeId Current() { return rig.facade->CurrentOfferTypeId(); }

    engine::LogCapture log;
    SandwichOfferRig rig;
};

// Two windows a week, from 00:01 UTC: Wednesday to Friday and Saturday to Monday.
TEST_F(SandwichOfferServices, TheWindowsRunFromWednesdayAndSaturdayForFortyEightHours) {
    struct Case {
        const char* name;
        engine::DateTime at;
        bool active;
        std::int64_t secondsLeft;
    };
    const Case cases[] = {
        {"Saturday noon", At(7, 12, 0), true, 36 * 3600 + 60},
        {"Monday 00:00:30", At(9, 0, 0, 30), true, 30},
        {"Monday 00:01", At(9, 0, 1), false, 0},
        {"Tuesday", At(3, 15, 0), false, 0},
        {"Wednesday 00:01", At(4, 0, 1), true, 48 * 3600},
        {"Thursday 23:59:59", At(5, 23, 59, 59), true, 61},
        {"Friday 00:01", At(6, 0, 1), false, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        int raised = 0;
        StartAt(c.at);
        const engine::ScopedSubscription seen(rig.time->OnOfferActivityChanged(),
                                              [&](bool) { ++raised; });
        rig.time->Check();
        EXPECT_EQ(raised, 1) << "every check raises, changed or not";
        EXPECT_EQ(rig.time->IsOfferActive(), c.active);
        EXPECT_EQ(rig.time->GetOfferSecondsLeft(), c.secondsLeft);
    }
}

// The loop waits in real time for the window's end and turns inactive there; the current
// kind goes with it.
TEST_F(SandwichOfferServices, AWindowEndsAtItsBoundaryAndTheKindGoesWithIt) {
    StartAt(At(9, 0, 0, 59));
    ASSERT_TRUE(rig.facade->IsOfferActive());
    ASSERT_NE(Current(), K::Unknown);
    rig.Frames(3);  // 0.75 s
    EXPECT_TRUE(rig.facade->IsOfferActive());
    rig.Frames(2);
    EXPECT_FALSE(rig.facade->IsOfferActive());
    EXPECT_EQ(Current(), K::Unknown);
    EXPECT_EQ(rig.facade->GetOfferSecondsLeft(), 0.0);
}

// A moment that falls in no range closes the offer, logged, and is checked again every ten
// seconds of real time until it falls in one.
TEST_F(SandwichOfferServices, AMomentInNoRangeClosesTheOfferAndIsCheckedAgainEveryTenSeconds) {
    constexpr const char* kError = "SandwichOfferTimeService: is in unexpected time range";
    rig.clock.outOfEveryRange = true;
    int raised = 0;
    StartAt(At(4, 12, 0));
    const engine::ScopedSubscription seen(rig.time->OnOfferActivityChanged(),
                                          [&](bool) { ++raised; });
    EXPECT_FALSE(rig.facade->IsOfferActive());
    EXPECT_EQ(Current(), K::Unknown);
    EXPECT_EQ(log.Count(kError), 1);

    rig.Frames(39);  // 9.75 s
    EXPECT_EQ(log.Count(kError), 1);
    rig.Frames(2);
    EXPECT_EQ(log.Count(kError), 2);
    EXPECT_EQ(raised, 1);

    rig.clock.outOfEveryRange = false;
    rig.Frames(41);
    EXPECT_EQ(log.Count(kError), 2);
    EXPECT_EQ(raised, 2);
    EXPECT_TRUE(rig.facade->IsOfferActive());
    EXPECT_NE(Current(), K::Unknown);
}

// First start on a Tuesday, every feature unlocked: the record takes place 0 with no window
// left; each later window moves one place on and wraps after the third.
TEST_F(SandwichOfferServices, TheKindRotatesOnePlacePerWindowFromTheFirstStart) {
    StartAt(At(3, 10, 0));
    EXPECT_EQ(Current(), K::Unknown);
    EXPECT_EQ(rig.Record().lastOfferTypeOrderIndex, 0);
    EXPECT_EQ(rig.Record().lastOfferDuration, 0);
    EXPECT_EQ(rig.Record().lastOfferInitializationTime, At(3, 10, 0).ToUnixSeconds());

    rig.JumpTo(At(4, 0, 1));
    EXPECT_EQ(Current(), K::Sandwich_Enhancer_V2);
    EXPECT_EQ(rig.Record().lastOfferTypeOrderIndex, 1);
    EXPECT_EQ(rig.Record().lastOfferDuration, 48 * 3600);

    rig.JumpTo(At(7, 0, 1));
    EXPECT_EQ(Current(), K::Sandwich_CharmsV2);
    rig.JumpTo(At(11, 0, 1));
    EXPECT_EQ(Current(), K::Sandwich_ExpeditionGoldKey);
    EXPECT_EQ(rig.Record().lastOfferTypeOrderIndex, 0);
}

// A restart inside the window keeps its kind and the bought steps; a jump past the window
// switches at once and clears every step and started run; going back never switches.
TEST_F(SandwichOfferServices, OnlyANewWindowResetsTheLadder) {
    StartAt(At(4, 9, 0));
    const OfferTypeId kind = Current();
    ASSERT_NE(kind, K::Unknown);
    const auto steps = rig.Steps(kind);
    ASSERT_EQ(steps.size(), 14U);
    rig.Buy(steps[0]);
    rig.Buy(rig.Steps(K::Sandwich_CharmsV2)[3]);
    rig.offerSaves.AddLimitedOffer(kind);
    rig.Record().scrollFromBottomToTopShown = true;

    rig.clock.Set(At(5, 18, 0));
    rig.Start();
    EXPECT_EQ(Current(), kind) << "restarted in the same window";
    EXPECT_TRUE(rig.facade->IsFirstRewardPurchased(kind));
    EXPECT_TRUE(rig.facade->IsOfferStarted());
    EXPECT_TRUE(rig.Record().scrollFromBottomToTopShown);

    rig.JumpTo(At(4, 0, 30));
    EXPECT_EQ(Current(), kind) << "backwards never switches";
    EXPECT_EQ(rig.store.owned.size(), 2U);

    rig.JumpTo(At(7, 6, 0));
    EXPECT_NE(Current(), kind);
    EXPECT_TRUE(rig.store.owned.empty()) << "every sandwich step of every kind";
    EXPECT_FALSE(rig.facade->IsOfferStarted());
    EXPECT_FALSE(rig.Record().scrollFromBottomToTopShown);
}

// The rotation picks from the unlocked kinds by the place in the whole order; an empty order
// or none unlocked leaves no kind, and a negative place (stored while the order was empty)
// selects the first unlocked kind.
TEST_F(SandwichOfferServices, TheKindComesFromTheUnlockedPartOfTheRemoteOrder) {
    rig.unlocks.unlocked = {FeatureTypeId::Expeditions};
    StartAt(At(3, 10, 0));
    for (const int day : {4, 7, 11, 14}) {
        rig.JumpTo(At(day, 0, 1));
        EXPECT_EQ(Current(), K::Sandwich_ExpeditionGoldKey) << "March " << day;
    }

    rig.unlocks.unlocked = {FeatureTypeId::Expeditions, FeatureTypeId::Enhancer};
    rig.Record().lastOfferTypeOrderIndex = -1;
    rig.Start();
    EXPECT_EQ(Current(), K::Sandwich_ExpeditionGoldKey) << "a negative place";
    rig.Record().lastOfferTypeOrderIndex = 2;
    rig.Start();
    EXPECT_EQ(Current(), K::Sandwich_ExpeditionGoldKey) << "past the unlocked list's end";

    rig.unlocks.unlocked.clear();
    rig.Start();
    EXPECT_EQ(Current(), K::Unknown);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Info, "Sandwich offers order list is empty"));

    rig.configs.service.RemoteGameConfig().sandwichOfferTypesOrder.clear();
    rig.unlocks.unlocked = {FeatureTypeId::Expeditions};
    rig.JumpTo(At(18, 0, 1));
    EXPECT_EQ(Current(), K::Unknown);
    EXPECT_EQ(rig.Record().lastOfferTypeOrderIndex, -1);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "Sandwich offers order list is empty"));
}

TEST(SandwichOfferIndex, APlaceWrapsWithinTheList) {
    struct Case {
        int priority;
        int count;
        int expected;
    };
    const Case cases[] = {{0, 3, 0},  {2, 3, 2},  {3, 3, 0},  {7, 3, 0},
                          {-1, 3, 0}, {-1, 1, 0}, {0, -2, -1}};
    for (const Case& c : cases) {
        EXPECT_EQ(SandwichOfferTypeService::GetOfferIndexByPriority(c.priority, c.count),
                  c.expected)
            << c.priority << " of " << c.count;
    }
}

// Steps are bought in order: with the first bought the second is current and buyable, the
// third locked; with all bought the last stays current and nothing is buyable or locked; an
// earlier step left unbought by outside changes is current again.
TEST_F(SandwichOfferServices, TheLadderIsBoughtStepByStep) {
    StartAt(At(4, 9, 0));
    const OfferTypeId kind = K::Sandwich_ExpeditionGoldKey;
    const auto steps = rig.Steps(kind);
    ASSERT_EQ(steps.size(), 14U);
    SandwichOfferFacade& ladder = *rig.facade;
    rig.Buy(steps[0]);
    EXPECT_EQ(ladder.GetLastNotPurchasedReward(kind), steps[1]);
    EXPECT_TRUE(ladder.CanBePurchased(kind, steps[1]));
    EXPECT_FALSE(ladder.CanBePurchased(kind, steps[2]));
    EXPECT_TRUE(ladder.ShouldHaveLock(kind, steps[2]));
    EXPECT_FALSE(ladder.ShouldHaveLock(kind, steps[0]));
    EXPECT_FALSE(ladder.IsSingleRewardLeft(kind));
    EXPECT_EQ(ladder.GetPurchasedProductsAmount(kind), 1);
    EXPECT_EQ(ladder.GetNotPurchasedStoreProducts(kind).size(), 13U);

    for (const auto& step : steps) {
        rig.Buy(step);
    }
    EXPECT_EQ(ladder.GetLastNotPurchasedReward(kind), steps.back());
    EXPECT_EQ(ladder.GetLastNotPurchasedRewardIndex(kind), 13);
    EXPECT_TRUE(ladder.IsLastRewardPurchased(kind));
    for (const auto& step : steps) {
        EXPECT_FALSE(ladder.CanBePurchased(kind, step));
        EXPECT_FALSE(ladder.ShouldHaveLock(kind, step));
    }

    rig.store.owned.erase(steps[4]->type);
    EXPECT_TRUE(ladder.IsSingleRewardLeft(kind));
    rig.store.owned.erase(steps[0]->type);
    EXPECT_EQ(ladder.GetLastNotPurchasedRewardIndex(kind), 0);
    EXPECT_TRUE(ladder.ShouldHaveLock(kind, steps[4]));
}

// The shipped ladders: fourteen steps each, one resource pack each, in product order.
TEST_F(SandwichOfferServices, EveryShippedThemeHasFourteenSingleRewardSteps) {
    StartAt(At(3, 10, 0));
    for (const auto& [kind, first] :
         {std::pair{K::Sandwich_ExpeditionGoldKey, 79}, std::pair{K::Sandwich_Enhancer_V2, 93},
          std::pair{K::Sandwich_CharmsV2, 107}}) {
        SCOPED_TRACE(EnumText(kind));
        const auto steps = rig.Steps(kind);
        ASSERT_EQ(steps.size(), 14U);
        for (std::size_t i = 0; i < steps.size(); ++i) {
            EXPECT_EQ(static_cast<int>(steps[i]->type), first + static_cast<int>(i));
            ASSERT_EQ(steps[i]->rewardPacks.size(), 1U);
            EXPECT_NE(steps[i]->rewardPacks.front().resourceConfig.Get(), nullptr);
            EXPECT_NE(steps[i]->sandwichStoreProductSetup.rarityTypeId,
                      SandwichOfferElementRarityTypeId::Unknown);
        }
        const auto offer = rig.configs.service.GetOfferConfigByType(kind);
        ASSERT_NE(offer, nullptr);
        EXPECT_TRUE(offer->isLimitedOffer);
        EXPECT_EQ(offer->sandwichOfferSetup.visualsData.size(), 5U);
    }
}

}  // namespace
}  // namespace game::sandwich_test
