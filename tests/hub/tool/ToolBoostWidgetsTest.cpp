/*
 * Drives two boost widgets built by hand in the rig's scene: one writes damage bonuses as text,
 * the other shows a running boost until it ends or is bought for good. Each widget is added while
 * the world is dormant and gets its fields and services there, before the test drives it. The
 * tests then change shared state, namely the remote configuration, the boost fake and the saved
 * shop record, and read back texts and active state. The order matters, since configuration is
 * changed before the show or enable call that should display it.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "config/remote/RemoteGameConfig.h"
#include "hub/tool/DamagePowerupTimer.h"
#include "hub/tool/DoubleDamageTimerWidget.h"
#include "persistence/records/ShopSaveData.h"
#include "support/FakeStore.h"
#include "support/ManualBoosts.h"
#include "tests/hub/tool/ToolRig.h"

namespace tool_test {
namespace {

using ToolBoostWidgetsTest = ToolRig;

TEST_F(ToolBoostWidgetsTest, TheDamageTooltipGivesTheBonusToZombiesAndResourcesUnlocalized) {
    Levels(4);
    DamagePowerupTimer* timer = nullptr;
    {
        // The guard lasts to the end of this block, so the tooltip, both lines and the
        // configuration are in place before the first Show.
        auto dormant = scene.GetWorld().Dormant();
        engine::RectTransform& rect = scene.AddRect("Damage");
        timer = rect.gameObject()->AddComponent<DamagePowerupTimer>();
        timer->infoTooltip = scene.AddRect("Tooltip", &rect).transform();
        auto line = [&](const std::string& name) {
            engine::RectTransform& lineRect = scene.AddRect(name, &rect);
            auto* display = lineRect.gameObject()->AddComponent<StatDisplay>();
            display->nameText = lineRect.gameObject()->AddComponent<engine::Text>();
            display->valueText =
                scene.AddRect("Value", &lineRect).gameObject()->AddComponent<engine::Text>();
            return display;
        };
        timer->enemyDamageDisplay = line("Enemies");
        timer->resourceDamageDisplay = line("Resources");
        timer->Construct(configs);
    }
    struct Case {
        float bonus;
        std::string value;
    };
    // 0.125 becomes 12.5%, so a fraction of a percent is kept, while whole values such as 50%
    // carry no decimals.
    for (const Case& c : {Case{0.5F, "+50%"}, Case{0.125F, "+12.5%"}, Case{2.0F, "+200%"}}) {
        SCOPED_TRACE(c.value);
        configs.RemoteGameConfig().bonusBalance.increaseDamagePowerup = c.bonus;
        // The timer is still shown from the previous case, so it is hidden first and the next Show
        // has to pick up the new bonus.
        timer->Hide();
        timer->Show();
        std::vector<std::string> lines;
        for (const StatDisplay* display :
             {timer->enemyDamageDisplay.Get(), timer->resourceDamageDisplay.Get()}) {
            lines.push_back(display->nameText->GetText() + " " + display->valueText->GetText());
        }
        EXPECT_EQ(lines, (std::vector<std::string>{"Damage to zombies: " + c.value,
                                                   "Damage to resources: " + c.value}));
    }
}

// The countdown shows while the boost runs with its seconds and the multiplier rounded half to
// even; once the endless boost is owned it never shows.
TEST_F(ToolBoostWidgetsTest, TheBoostCountdownFollowsTheBoostUnlessTheEndlessOneIsOwned) {
    Levels(4);
    SaveLevel(1);
    Init();
    test_support::ManualBoosts boosts;
    test_support::FakeStore store;
    // Everything is captured by reference, so a second call builds another widget over the same
    // boosts, store and saves. The dormant guard is released on return, after Init.
    const auto make = [&] {
        DoubleDamageTimerWidget* widget = nullptr;
        auto dormant = scene.GetWorld().Dormant();
        engine::RectTransform& rect = scene.AddRect("Boost");
        widget = rect.gameObject()->AddComponent<DoubleDamageTimerWidget>();
        widget->damageMultiplierText =
            scene.AddRect("Multiplier", &rect).gameObject()->AddComponent<engine::Text>();
        widget->Construct(texts);
        widget->ConstructBoost(boosts, scenes, service, saves, configs, store);
        widget->Init(nullptr, ui);
        return widget;
    };
    DoubleDamageTimerWidget* widget = make();
    EXPECT_FALSE(widget->gameObject()->ActiveSelf()) << "no boost";

    struct Case {
        float multiplier;
        std::string text;
    };
    // 2.5 and 3.5 are both ties: rounding half up would give x3 for the first, so the pair tells
    // the two rules apart.
    for (const Case& c : {Case{3.0F, "x3"}, Case{2.5F, "x2"}, Case{3.5F, "x4"}}) {
        configs.RemoteGameConfig().damageBoostMultiplier = c.multiplier;
        boosts.EnableTripleDamage(-1.0F, "hub");
        EXPECT_TRUE(widget->gameObject()->ActiveSelf());
        EXPECT_EQ(widget->damageMultiplierText->GetText(), c.text);
    }
    // Stops the test here if there is no data, since the lines below dereference it.
    ASSERT_NE(widget->Data(), nullptr);
    EXPECT_FLOAT_EQ(widget->Data()->secondsOverall, 180.0F);
    boosts.countdown->secondsLeft = 42.0F;
    widget->Process();
    EXPECT_FLOAT_EQ(widget->Data()->secondsLeft, 42.0F);
    boosts.SetDamageBoost(false);
    EXPECT_FALSE(widget->gameObject()->ActiveSelf()) << "the boost ended";

    // Bought while the countdown runs: it goes at once and no later boost brings it back.
    boosts.EnableTripleDamage(-1.0F, "hub");
    ASSERT_TRUE(widget->gameObject()->ActiveSelf());
    // The record is changed before the event is raised, so a listener that reads the saves already
    // finds the purchase.
    saves.LoadData<ShopSaveData>()->tripleDamagePurchased = true;
    store.purchased.Raise(StoreProductTypeId::TripleDamage);
    EXPECT_FALSE(widget->gameObject()->ActiveSelf());
    // With the flag cleared again, a widget that merely rechecked the record would reappear on the
    // next boost; staying hidden shows that it no longer reacts.
    saves.LoadData<ShopSaveData>()->tripleDamagePurchased = false;
    boosts.EnableTripleDamage(-1.0F, "hub");
    EXPECT_FALSE(widget->gameObject()->ActiveSelf()) << "it stopped listening";

    // This widget is made after the purchase and no store event is raised for it, so the saved
    // flag alone has to keep it hidden.
    saves.LoadData<ShopSaveData>()->tripleDamagePurchased = true;
    DoubleDamageTimerWidget* endless = make();
    boosts.EnableTripleDamage(-1.0F, "hub");
    EXPECT_FALSE(endless->gameObject()->ActiveSelf());
}

}  // namespace
}  // namespace tool_test
