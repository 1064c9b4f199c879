/*
 * Checks how ItemAnimation presents gained items: currencies fly as a burst of icons from a pivot,
 * other items appear in the reward dialog. Both outlets are recording doubles, so nothing is drawn
 * and the tests compare the recorded calls. The dialog is found through the UI manager by the type
 * id held in RewardDialogKind, which is why the fixture registers it before a test runs.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "config/records/DatabaseConfig.h"
#include "config/records/ResourceConfigs.h"
#include "engine/core/Log.h"
#include "engine/ui/CanvasGroup.h"
#include "foundation/contracts/audiofx/ICurrencyFlight.h"
#include "foundation/contracts/economy/IRewardDialog.h"
#include "tests/ui/hud/HudFixture.h"
#include "ui/hud/ItemAnimation.h"
#include "ui/hud/RewardDialogKind.h"

namespace game::testing {
namespace {

class RecordingCurrencyFlight : public ICurrencyFlight {
public:
    struct Burst {
        engine::Vector3 from;
        CurrencyType type;
        int count;
    };
    // The two overloads differ in whether the third argument is a float or an int. A call landing
    // here fails the test without stopping it.
    void Show(const engine::Vector3&, CurrencyType, float, Callback, Callback, const std::string&,
              const std::string&) override {
        ADD_FAILURE() << "item animations fly a count of icons, not a normalized burst";
    }
    // The callbacks are dropped, so no flight here ever reports that it has landed.
    void Show(const engine::Vector3& spawnPosition, CurrencyType type, int amount, Callback,
              Callback, Callback) override {
        bursts.push_back({spawnPosition, type, amount});
    }
    std::vector<Burst> bursts;
};

class RecordingRewardDialog : public Dialog, public IRewardDialog {
public:
    // Each call adds one entry to shown and one to grids, so the same index in both describes the
    // same call. The closing callback is not run.
    void ShowRewards(std::vector<RewardDialogItem> rewards, bool forceGrid,
                     std::function<void()>) override {
        shown.push_back(std::move(rewards));
        grids.push_back(forceGrid);
    }
    std::vector<std::vector<RewardDialogItem>> shown;
    std::vector<bool> grids;
};

class ItemAnimationTest : public HudFixture {
protected:
    ItemAnimationTest() {
        rewardDialog = Make("RewardDialog", [](engine::GameObject& object) {
                           object.AddComponent<engine::CanvasGroup>();
                           object.AddComponent<RecordingRewardDialog>();
                       }).GetComponent<RecordingRewardDialog>();
        hudUi.Register(*rewardDialog);
    }
    // The key must exist in the loaded configuration, as the result is dereferenced unchecked.
    const IItemConfig& Config(const std::string& key) {
        return *configs.service.Database()->FindResourceConfig(key);
    }
    // Builds the expected row from the same configuration as the code under test, so a comparison
    // covers the icon and background as well as the count.
    RewardDialogItem Row(const std::string& key, int count) {
        const IItemConfig& config = Config(key);
        return {count, config.Icon(), configs.service.GetBackground(&config), {}};
    }

    RecordingCurrencyFlight flights;
    RecordingRewardDialog* rewardDialog = nullptr;
    RewardDialogKind kind{DialogTypeId::Of<RecordingRewardDialog>()};
    // Declared after flights and kind, which it is constructed from.
    ItemAnimation animation{configs.service, hudUi, flights, kind};
};

TEST_F(ItemAnimationTest, CurrenciesBurstFromThePivotAndOtherItemsShowAsOneReward) {
    engine::Transform& pivot = scene.AddRect("Pivot");
    pivot.SetPosition({5.0F, 6.0F, 0.0F});
    animation.Animate(pivot, Config("currency_coins"), 25);
    animation.Animate(pivot, Config("currency_gems"), 3);
    ASSERT_EQ(flights.bursts.size(), 2U);
    EXPECT_EQ(flights.bursts[0].type, CurrencyType::SoftCurrency);
    EXPECT_EQ(flights.bursts[0].count, 25);
    EXPECT_EQ(flights.bursts[0].from, engine::Vector3(5.0F, 6.0F, 0.0F));
    EXPECT_EQ(flights.bursts[1].type, CurrencyType::HardCurrency);
    EXPECT_TRUE(rewardDialog->shown.empty());

    animation.Animate(pivot, Config("Wood"), 4);
    ASSERT_EQ(rewardDialog->shown.size(), 1U);
    EXPECT_EQ(rewardDialog->shown[0], std::vector<RewardDialogItem>{Row("Wood", 4)});
    EXPECT_EQ(flights.bursts.size(), 2U) << "no currency burst for it";
}

// Wood, Metal, Wood, Wood gives Wood 3 and then Metal 1. Sorting by key would put Metal first, so
// the expected order tells first-seen from sorted.
TEST_F(ItemAnimationTest, AListShowsOneRowPerKeyInFirstSeenOrderCountedByItsEntries) {
    animation.Animate(std::vector<const IItemConfig*>{&Config("Wood"), &Config("Metal"),
                                                      &Config("Wood"), &Config("Wood")});
    ASSERT_EQ(rewardDialog->shown.size(), 1U);
    EXPECT_EQ(rewardDialog->shown[0],
              (std::vector<RewardDialogItem>{Row("Wood", 3), Row("Metal", 1)}));
    EXPECT_EQ(rewardDialog->grids, std::vector<bool>{false});
}

TEST_F(ItemAnimationTest, WithoutARewardDialogTheRewardIsLoggedNotLostSilently) {
    engine::LogCapture log;
    // A default kind names no dialog. The recording dialog is still registered, so its empty list
    // shows that the lookup goes by the kind and not by whatever is there.
    RewardDialogKind none;
    ItemAnimation withoutDialog{configs.service, hudUi, flights, none};
    withoutDialog.Animate(std::vector<const IItemConfig*>{&Config("Wood")});
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "reward dialog"));
    EXPECT_TRUE(rewardDialog->shown.empty());
}

}  // namespace
}  // namespace game::testing
