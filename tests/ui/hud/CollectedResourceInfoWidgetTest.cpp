/*
 * Exercises the resource counter from binding to a stock key, through its reactions to changes, to
 * taps and its disappearance. Bound puts an amount in the fake stock, makes a counter, initialises
 * it with the key and lets it settle; tests then change the stock or tap it. Map type, shop
 * availability and server time are fixture state that persists between table cases, so each case
 * sets what it depends on before it builds its counter.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/scene/Transform.h"
#include "engine/time/Time.h"
#include "tests/ui/hud/HudFixture.h"

namespace game::testing {
namespace {

class CollectedResourceInfoWidgetTest : public HudFixture {
protected:
    CollectedResourceInfoWidget& Bound(const std::string& key, int amount) {
        // The amount has to be in the stock before Init, which reads it for the first text. The
        // second of frames afterwards lets the opening motion finish, so tests start from a still
        // counter.
        stock.amounts[key] = amount;
        CollectedResourceInfoWidget& counter = MakeCounter();
        counter.Init(key, false);
        scene.Run(1.0F);
        return counter;
    }

    // The largest scale the counter reaches and the time it settles back to 1, stepping
    // frames of 10 ms.
    struct Motion {
        // Starts at the resting scale, so a counter that only shrinks keeps a peak of 1. A
        // settledAt of 0 means that no step saw the scale away from 1.
        float peak = 1.0F;
        float settledAt = 0.0F;
    };
    Motion Follow(const CollectedResourceInfoWidget& counter) {
        Motion motion;
        for (float t = 0.01F; t < 1.0F; t += 0.01F) {
            scene.Step(0.01F);
            const float scale = counter.rectTransform->LocalScale().x;
            motion.peak = std::max(motion.peak, scale);
            if (std::abs(scale - 1.0F) > 1e-4F) {
                // The scale was still off at time t, so it can have settled one step later at the
                // earliest: last seen moving at 0.09 s gives 0.10 s.
                motion.settledAt = t + 0.01F;
            }
        }
        return motion;
    }
};

TEST_F(CollectedResourceInfoWidgetTest, InitShowsTheStockAmountAndItsOwnKeyOnly) {
    CollectedResourceInfoWidget& counter = Bound("Wood", 12);
    EXPECT_EQ(counter.Key(), "Wood");
    EXPECT_EQ(Shown(*counter.valueText), "12");

    stock.Change("Metal", 40);
    scene.Run(1.0F);
    EXPECT_EQ(Shown(*counter.valueText), "12") << "another key is ignored";
    stock.Change("Wood", 17);
    scene.Run(1.0F);
    EXPECT_EQ(Shown(*counter.valueText), "17");
}

// Gains and unchanged amounts pulse quickly; drops shake longer and more gently. Both run on
// real time, so they play while the game is paused.
TEST_F(CollectedResourceInfoWidgetTest, AGainPulsesADropShakes) {
    // The peak is 1 plus the strength, so 0.2 allows 1.2. The settling limits are the duration
    // plus one step of 0.01 s. movesAfter tells a drop from a gain: a drop must still be moving
    // after 0.15 s, when a gain has to be at rest by 0.11 s.
    struct Case {
        int amount;
        float maxPeak;
        float settlesBy;
        float movesAfter;
    };
    const Case cases[] = {
        {20, 1.2F, 0.11F, 0.0F},   // a gain: (0.2, 0.1 s)
        {12, 1.2F, 0.11F, 0.0F},   // the same amount pulses too
        {5, 1.15F, 0.31F, 0.15F},  // a drop: (0.15, 0.3 s)
    };
    for (const Case& c : cases) {
        CollectedResourceInfoWidget& counter = Bound("Wood", 12);
        // Stopped only after Bound has let the counter settle, and set back to 1 before the next
        // case builds its own.
        engine::Time::SetTimeScale(0.0F);
        stock.Change("Wood", c.amount);
        const Motion motion = Follow(counter);
        engine::Time::SetTimeScale(1.0F);
        EXPECT_GT(motion.peak, 1.01F) << c.amount;
        EXPECT_LE(motion.peak, c.maxPeak + 1e-3F) << c.amount;
        EXPECT_LE(motion.settledAt, c.settlesBy) << c.amount;
        EXPECT_GT(motion.settledAt, c.movesAfter) << c.amount;
        // Later cases make new counters on the same key, so this one is switched off first.
        counter.gameObject()->SetActive(false);
    }
}

TEST_F(CollectedResourceInfoWidgetTest, ADropFlashesTheAmountRed) {
    CollectedResourceInfoWidget& counter = Bound("Wood", 12);
    stock.Change("Wood", 3);
    scene.Run(0.15F, 0.01F);
    EXPECT_GT(counter.valueText->valueText->GetColor().r, 0.9F);
    EXPECT_LT(counter.valueText->valueText->GetColor().g, 0.1F);
}

TEST_F(CollectedResourceInfoWidgetTest, AKeyThatIsNotAPlainResourceStaysUnbound) {
    // The capture has to exist before Init to catch the error logged about the key.
    engine::LogCapture log;
    stock.amounts["material_scrap_boots"] = 4;
    CollectedResourceInfoWidget& counter = MakeCounter();
    counter.Init("material_scrap_boots", false);
    // Init, a forced refresh and a stock change are tried in turn, and none may bring up a number,
    // although the stock does hold an amount for the key.
    counter.ForceUpdateResourceAmount();
    stock.Change("material_scrap_boots", 9);
    scene.Run(1.0F);
    EXPECT_EQ(Shown(*counter.valueText), "") << "nothing is shown for it";
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "material_scrap_boots"));
}

TEST_F(CollectedResourceInfoWidgetTest, ThePlusShowsOnCurrenciesInHubsOnceTheServerTimeIsKnown) {
    struct Case {
        const char* key;
        MapType map;
        bool serverTime;
        bool plus;
    };
    // The last three rows each change one condition of the first row: server time, map and key.
    // Each of them alone hides the plus.
    const Case cases[] = {
        {"currency_coins", MapType::CampHub, true, true},
        {"currency_gems", MapType::TutorialZone, true, true},
        {"currency_coins", MapType::CampHub, false, false},
        {"currency_coins", MapType::Expedition, true, false},
        {"Wood", MapType::CampHub, true, false},
    };
    for (const Case& c : cases) {
        mapType.SetMapType(c.map);
        time.serverTimeReceived = c.serverTime;
        CollectedResourceInfoWidget& counter = Bound(c.key, 1);
        EXPECT_EQ(counter.plusSymbol->ActiveSelf(), c.plus) << c.key << " " << int(c.map);
        // Interaction depends on the map alone: the hub row without server time has no plus but is
        // still interactable.
        EXPECT_EQ(counter.IsInteractable(), c.map != MapType::Expedition);
    }
}

TEST_F(CollectedResourceInfoWidgetTest, TheDisappearAnimationFadesOutThenHandsTheCounterBack) {
    CollectedResourceInfoWidget& counter = Bound("Wood", 1);
    counter.PlayDisappearAnimation(0.25F);
    // 0.2 s is four fifths of the 0.25 s fade, so the counter is mostly transparent but still
    // active. The next 0.1 s goes past the end, where it is deactivated.
    scene.Run(0.2F, 0.01F);
    EXPECT_TRUE(counter.gameObject()->ActiveSelf());
    EXPECT_LT(counter.canvasGroup->Alpha(), 0.5F);
    scene.Run(0.1F, 0.01F);
    EXPECT_FALSE(counter.gameObject()->ActiveSelf());
}

// A tap opens the shop on the currency's group or the inventory on the resource, in hubs and
// the tutorial zone only; with no shop or no server time nothing happens, not even OnClick.
TEST_F(CollectedResourceInfoWidgetTest, ATapOpensTheShopOrTheInventoryWhereTheCounterIsLive) {
    TappedShopDialog& shopDialog = *Make("Shop", [](engine::GameObject& o) {
                                        o.AddComponent<TappedShopDialog>();
                                    }).GetComponent<TappedShopDialog>();
    TappedInventoryDialog& inventoryDialog = *Make("Inventory", [](engine::GameObject& o) {
                                                  o.AddComponent<TappedInventoryDialog>();
                                              }).GetComponent<TappedInventoryDialog>();
    // A tap finds its target among the registered dialogs; with none registered it logs an error
    // instead, as the last test shows.
    hudUi.Register(shopDialog);
    hudUi.Register(inventoryDialog);
    struct Case {
        const char* key;
        MapType map;
        bool shopAvailable;
        bool serverTime;
        bool clicked;
        std::vector<ShopGroupType> groups;
        std::vector<std::string> resources;
    };
    // The expedition row differs from the last two: the click is raised there but no dialog opens,
    // whereas a missing shop or server time suppresses the click as well.
    const Case cases[] = {
        {"currency_gems", MapType::CampHub, true, true, true, {ShopGroupType::HardCurrency}, {}},
        {"currency_coins",
         MapType::TutorialZone,
         true,
         true,
         true,
         {ShopGroupType::SoftCurrency},
         {}},
        {"Wood", MapType::CampHub, true, true, true, {}, {"Wood"}},
        {"currency_coins", MapType::Expedition, true, true, true, {}, {}},
        {"currency_coins", MapType::CampHub, false, true, false, {}, {}},
        {"Wood", MapType::CampHub, true, false, false, {}, {}},
    };
    for (const Case& c : cases) {
        mapType.SetMapType(c.map);
        shop.available = c.shopAvailable;
        time.serverTimeReceived = c.serverTime;
        // Both dialogs are shared by the cases, so earlier records would otherwise show up in this
        // comparison.
        shopDialog.groups.clear();
        inventoryDialog.resources.clear();
        CollectedResourceInfoWidget& counter = Bound(c.key, 1);
        int clicks = 0;
        // The counter variable is captured by reference and is local to this case, so the widget
        // must not be clicked once the case is over.
        counter.OnClick.Subscribe([&] { ++clicks; });
        counter.ForceClick();
        EXPECT_EQ(clicks, c.clicked ? 1 : 0) << c.key << " " << int(c.map);
        EXPECT_EQ(shopDialog.groups, c.groups) << c.key << " " << int(c.map);
        EXPECT_EQ(inventoryDialog.resources, c.resources) << c.key << " " << int(c.map);
    }
}

TEST_F(CollectedResourceInfoWidgetTest, ATapWithoutTheScreenInTheSceneIsLogged) {
    engine::LogCapture log;
    CollectedResourceInfoWidget& counter = Bound("Wood", 1);
    // A plain resource leads to the inventory, which was not registered here, so the error names
    // that dialog.
    counter.ForceClick();
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "TappedInventoryDialog"));
}

}  // namespace
}  // namespace game::testing
