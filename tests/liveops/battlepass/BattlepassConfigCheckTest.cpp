/*
 * Checks how the battle pass turns its configuration into usable season lists, and what it does
 * when the configuration is incomplete. The first tests pass hand-made or shipped configurations
 * to BattlepassSeasons::From and read both the resulting lists and the error lines it logs. The
 * later ones start a whole service through BattlepassRig and see how a disabled pass, an empty
 * experience table and the purchase handlers behave. A LogCapture is made after the setup, so that
 * the lines compared come from the step under test.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "config/records/StoreProductConfig.h"
#include "engine/core/Log.h"
#include "liveops/battlepass/BattlepassPurchaseHandlers.h"
#include "liveops/battlepass/BattlepassSeasons.h"
#include "support/ErrorLines.h"
#include "tests/liveops/battlepass/BattlepassRig.h"

namespace game::battlepass_test {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;

// Each bad holder breaks one rule: a repeated guid, a level outside the season, a zero count or an
// unknown resource. Two good ones, 'kept' and 'second', must survive in their own lists.
TEST(BattlepassConfigCheck, HoldersThatCannotBePaidAreSkippedAndNamed) {
    config_test::ServiceRig configs;
    configs.service.Load();
    // With two levels the valid level numbers are 0 and 1, so the holder 'far' at level 2 is the
    // first one out of range.
    BattlepassSeasonConfig season = SeasonOf("spring-guid", 25, 2);
    season.seasonName = "Spring";
    const auto coins = ResourceReward(configs.service, "currency_coins", 10);
    BattlepassReward none = coins;
    none.count = 0;
    BattlepassReward unknown = ResourceReward(configs.service, "no_such_resource", 1);
    // The position in the list and the holder's own level field are separate: 'far' and 'empty'
    // sit in the list of level 0 but carry levels 2 and 1. The range check goes by the field.
    season.levels[0].rewards = {HolderOf("kept", BattlepassType::Free, 0, coins),
                                HolderOf("kept", BattlepassType::Premium, 0, coins),
                                HolderOf("far", BattlepassType::Free, 2, coins),
                                HolderOf("empty", BattlepassType::Free, 1, none)};
    season.levels[1].rewards = {HolderOf("lost", BattlepassType::Free, 1, unknown),
                                HolderOf("second", BattlepassType::Elite, 1, coins)};
    auto config = std::make_shared<BattlepassConfig>();
    config->seasons = {season};
    engine::LogCapture log;
    const BattlepassSeasons seasons = BattlepassSeasons::From(config);
    ASSERT_EQ(seasons.timed->size(), 1U);
    const BattlepassSeasonConfig& checked = seasons.timed->front();
    ASSERT_EQ(checked.levels.size(), 2U);
    ASSERT_EQ(checked.levels[0].rewards.size(), 1U);
    EXPECT_EQ(checked.levels[0].rewards[0].type, BattlepassType::Free);
    ASSERT_EQ(checked.levels[1].rewards.size(), 1U);
    EXPECT_EQ(checked.levels[1].rewards[0].guid, "second");
    // Errors come in the order in which the holders are listed, level by level, so the indexes
    // below depend on the order of the setup.
    const auto errors = test_support::ErrorLinesOf(log);
    ASSERT_EQ(errors.size(), 4U);
    for (const std::string& line : errors) {
        EXPECT_THAT(line, HasSubstr("'Spring' (spring-guid)"));
    }
    EXPECT_THAT(errors[0], HasSubstr("'kept' skipped: duplicate guid"));
    EXPECT_THAT(errors[1], HasSubstr("'far' skipped: level 2 outside the season"));
    EXPECT_THAT(errors[2], HasSubstr("'empty' skipped: count 0"));
    EXPECT_THAT(errors[3],
                HasSubstr("'lost' skipped: unknown resource 'Resource no_such_resource'"));
}

// From shares a list that needs no change and copies one that does. The caller's configuration
// must stay as it was in both cases.
TEST(BattlepassConfigCheck, OnlyAListWithASkippedHolderIsCopiedAndTheConfigStaysWhole) {
    config_test::ServiceRig configs;
    configs.service.Load();
    const auto coins = ResourceReward(configs.service, "currency_coins", 10);
    auto config = std::make_shared<BattlepassConfig>();
    config->seasons = {SeasonOf("whole", 25, 2), SeasonOf("mended", 25, 2)};
    config->seasons[0].levels[0].rewards = {HolderOf("a", BattlepassType::Free, 0, coins)};
    // A guid skipped for its level is not yet taken: the next holder of that guid is kept.
    config->seasons[1].levels[0].rewards = {HolderOf("x", BattlepassType::Free, 9, coins),
                                            HolderOf("x", BattlepassType::Premium, 0, coins)};
    // Twelve year seasons are needed here, because with another number the pass is reported as
    // disabled.
    for (int i = 0; i < 12; ++i) {
        config->yearSeasons.push_back(SeasonOf("month " + std::to_string(i), 30, 1));
    }
    // A weak pointer does not keep the configuration alive, so it can show later whether the
    // seasons do.
    const std::weak_ptr<const BattlepassConfig> watched = config;
    engine::LogCapture log;
    BattlepassSeasons seasons = BattlepassSeasons::From(config);
    EXPECT_EQ(seasons.problem, "");
    // Equal addresses prove that the year list is the configuration's own and not a copy.
    EXPECT_EQ(seasons.year.get(), &config->yearSeasons);
    ASSERT_NE(seasons.timed.get(), &config->seasons);
    ASSERT_EQ(seasons.timed->size(), 2U);
    // The copy covers the whole timed list, so the season without bad holders has to come through
    // unchanged as well.
    EXPECT_EQ((*seasons.timed)[0].levels[0].rewards.size(), 1U);
    const auto& mended = (*seasons.timed)[1].levels[0].rewards;
    ASSERT_EQ(mended.size(), 1U);
    EXPECT_EQ(mended[0].type, BattlepassType::Premium);
    EXPECT_EQ(config->seasons[1].levels[0].rewards.size(), 2U);
    EXPECT_THAT(test_support::ErrorLinesOf(log),
                ElementsAre(HasSubstr("'x' skipped: level 9 outside the season")));
    // After this the test holds no owning pointer. The year list still points into the
    // configuration, so `seasons` must be keeping the whole object alive or the last line would
    // read freed memory.
    config.reset();
    EXPECT_FALSE(watched.expired());
    EXPECT_EQ(seasons.year->size(), 12U);
}

// Guards the shipped data: 12 year seasons, 30 levels in a season and 3 rewards on a level. An
// error line from From would mean that a shipped holder was skipped.
TEST(BattlepassConfigCheck, TheShippedSeasonsAreWholeAndUnique) {
    config_test::ServiceRig configs;
    configs.service.Load();
    engine::LogCapture log;
    const auto seasons = BattlepassSeasons::From(configs.service.BattlepassConfig());
    EXPECT_EQ(seasons.problem, "");
    EXPECT_TRUE(test_support::ErrorLinesOf(log).empty());
    ASSERT_EQ(seasons.year->size(), 12U);
    ASSERT_FALSE(seasons.timed->empty());
    std::vector<std::string> guids;
    for (const auto* list : {seasons.timed.get(), seasons.year.get()}) {
        for (const BattlepassSeasonConfig& season : *list) {
            ASSERT_EQ(season.levels.size(), 30U) << season.seasonName;
            guids.push_back(season.guid);
            for (const BattlepassLevel& level : season.levels) {
                EXPECT_EQ(level.rewards.size(), 3U) << season.seasonName;
            }
        }
    }
    // std::unique finds only neighbouring duplicates, so the guids are sorted first. Both lists go
    // into one vector, which also catches a guid shared between a timed and a year season.
    std::sort(guids.begin(), guids.end());
    EXPECT_EQ(std::unique(guids.begin(), guids.end()), guids.end());
}

// A pass that cannot run must still answer its callers: no season, nothing to claim and -1 as the
// first unclaimed level. The second document has neither timed nor year seasons, yet exactly one
// problem is logged.
TEST(BattlepassConfigCheck, APassWithoutTwelveYearSeasonsIsDisabled) {
    struct Case {
        std::string document;
        std::string problem;
    };
    for (const Case& c : {Case{R"({"seasons": [{"guid": "a"}], "yearSeasons": [{"guid": "b"}]})",
                               "BattlepassConfig has 1 year seasons, not 12"},
                          Case{R"({"yearSeasons": []})", "BattlepassConfig has no seasons"}}) {
        config_test::DataCopy copy;
        // The temporary stream is closed at the end of this statement, so the file is complete
        // before the rig below loads it.
        std::ofstream(copy.Root() / "configs" / "BattlepassConfig.json") << c.document;
        BattlepassRig rig(copy.Root());
        engine::LogCapture log;
        BattlepassService& pass = rig.Start();
        EXPECT_FALSE(pass.IsBattlePassEnabled());
        EXPECT_EQ(pass.Season(), nullptr);
        EXPECT_THAT(test_support::ErrorLinesOf(log),
                    ElementsAre(HasSubstr("The battle pass is disabled: " + c.problem)));
        EXPECT_FALSE(pass.CheckRewardAvailability());
        EXPECT_EQ(pass.Purchasing().GetFirstNotClaimed(), -1);
    }
}

TEST(BattlepassConfigCheck, EmptyLevelExperiencesKeepTheDefaults) {
    BattlepassRig rig;
    BattlepassService& pass = rig.Start();
    // Cleared after the start, so the service has to notice the empty table when it is asked. The
    // default steps 50 and 55 make 105 experience reach level 2, and three calls together log one
    // error.
    rig.Balance().battlepassExperiences.clear();
    engine::LogCapture log;
    EXPECT_EQ(pass.GetTotalXP(), 3675);
    pass.AddExperience(105);
    EXPECT_EQ(pass.CalculateCurrentLevel(), 2);
    EXPECT_THAT(test_support::ErrorLinesOf(log),
                ElementsAre(HasSubstr("battlepassExperiences is empty")));
}

// The two products unlock separate tiers: Premium does not bring Elite with it. A default product
// is enough, since the handler type decides the tier.
TEST(BattlepassPurchaseHandlers, EachProductUnlocksItsTierOnceThePassHasStarted) {
    BattlepassRig rig;
    // Builds the service without its start-up, which Start would run too, so that the handler
    // meets a pass that has not started and throws.
    rig.service.emplace(rig.saves, rig.challenges, rig.configs.service, rig.inventory, rig.tool,
                        rig.time, rig.localization, rig.rewards, rig.shop, rig.analytics);
    const StoreProductConfig product;
    EXPECT_THROW(BattlepassWendrikPurchaseHandler(*rig.service).HandlePurchase(product),
                 std::logic_error);
    // Start replaces the service made above; a reference to the old one must not be used after
    // this.
    BattlepassService& pass = rig.Start();
    BattlepassWendrikPurchaseHandler(pass).HandlePurchase(product);
    EXPECT_TRUE(pass.Purchasing().IsBattlepassBought(BattlepassType::Premium));
    EXPECT_FALSE(pass.Purchasing().IsBattlepassBought(BattlepassType::Elite));
    BattlepassPremiumPurchaseHandler(pass).HandlePurchase(product);
    EXPECT_TRUE(pass.Purchasing().IsBattlepassBought(BattlepassType::Elite));
}

}  // namespace
}  // namespace game::battlepass_test
