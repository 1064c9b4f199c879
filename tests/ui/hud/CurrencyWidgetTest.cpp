/*
 * Tests the header's gem counter: what a tap opens, which stock changes it reacts to and when its
 * plus is visible. MakeGemCounter puts the amount in the stock and builds a counter wired to an
 * in-memory gem config, with its text already at that amount. Tests then change the shop, server
 * time or stock fakes and look at the dialogs, the text or the tween on the icon.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "config/records/ResourceConfigs.h"
#include "engine/scene/GameObject.h"
#include "engine/tween/TweenManager.h"
#include "tests/ui/hud/HudFixture.h"
#include "ui/hud/CurrencyWidget.h"

namespace game::testing {
namespace {

class CurrencyWidgetTest : public HudFixture {
protected:
    CurrencyWidgetTest() {
        auto config = std::make_shared<ResourceConfig>();
        // The same key is used in the stock, which is how a change of the stock reaches this
        // counter.
        config->key = "currency_gems";
        gems = engine::AssetRef<ResourceConfig>("Resource currency_gems", config);
    }

    // A gem counter of the header; its stock is set first.
    CurrencyWidget& MakeGemCounter(int amount, bool alwaysRefreshChange = false) {
        stock.amounts["currency_gems"] = amount;
        CurrencyWidget* counter = nullptr;
        Make("Gems", [&](engine::GameObject& object) {
            counter = object.AddComponent<CurrencyWidget>();
            counter->currencyConfig = gems;
            counter->shopGroupType = ShopGroupType::HardCurrency;
            counter->alwaysRefreshChange = alwaysRefreshChange;
            counter->plusObject =
                scene.AddRect("Plus", object.GetComponent<engine::RectTransform>()).gameObject();
        });
        // The text becomes a child of the counter, so it can be made only once the counter exists.
        // It is then set instantly to the stock amount, which leaves no count running when the
        // test begins.
        counter->valueText = &MakeValueText(counter->GetRectTransform());
        counter->valueText->SetValue(amount, {}, true);
        return *counter;
    }
    static bool Popping(const CurrencyWidget& counter) {
        // Tweens are looked up by their target, so this holds while one is running on the icon and
        // turns false when it ends.
        return engine::TweenManager::Current().IsTweening(
            static_cast<const engine::Object*>(counter.Icon()));
    }
    template <typename D>
    D& Registered(const std::string& name) {
        D& dialog = *Make(name, [](engine::GameObject& o) {
                         o.AddComponent<D>();
                     }).template GetComponent<D>();
        hudUi.Register(dialog);
        return dialog;
    }

    engine::AssetRef<ResourceConfig> gems;
};

// A tap opens the shop at the counter's group, closing the inventory over it, but only while
// the shop is available and the server time is known; otherwise not even OnClick is raised.
TEST_F(CurrencyWidgetTest, ATapOpensTheShopAtItsGroupWhenTheShopCanOpen) {
    TappedShopDialog& shopDialog = Registered<TappedShopDialog>("Shop");
    TappedInventoryDialog& inventory = Registered<TappedInventoryDialog>("Inventory");
    struct Case {
        bool available;
        bool serverTime;
        bool opens;
    };
    const std::vector<Case> cases = {
        {true, true, true}, {false, true, false}, {true, false, false}};
    // One counter serves all cases, so the shop and the server time must be read at each tap, not
    // remembered from its creation.
    CurrencyWidget& counter = MakeGemCounter(5);
    int clicks = 0;
    counter.OnClick.Subscribe([&] { ++clicks; });
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.available) + " " + std::to_string(c.serverTime));
        shop.available = c.available;
        time.serverTimeReceived = c.serverTime;
        shopDialog.groups.clear();
        clicks = 0;
        // Opened before each tap, so an accepted tap has to close it and a refused one has to
        // leave it open.
        inventory.Open();
        counter.ForceClick();
        EXPECT_EQ(shopDialog.groups, c.opens
                                         ? std::vector<ShopGroupType>{ShopGroupType::HardCurrency}
                                         : std::vector<ShopGroupType>{});
        EXPECT_EQ(clicks, c.opens ? 1 : 0);
        EXPECT_EQ(inventory.IsActive(), !c.opens);
        inventory.Close();
    }
}

// A spend pops the icon and counts the amount down; a gain waits for its flight to land,
// unless the counter is told to refresh on every change.
TEST_F(CurrencyWidgetTest, ASpendPopsAndAGainWaitsForItsFlight) {
    CurrencyWidget& counter = MakeGemCounter(50);
    EXPECT_EQ(counter.valueText->CurrentValue(), 50);

    stock.Change("currency_gems", 60);
    EXPECT_FALSE(Popping(counter));
    // A fall from 60 to 20 is a spend. No frame runs between the two changes, so the pop must
    // start within the change itself.
    stock.Change("currency_gems", 20);
    EXPECT_TRUE(Popping(counter));
    // Long enough for both the pop and the count to end, so the icon must be back at scale 1 and
    // not left enlarged.
    scene.Run(1.0F);
    EXPECT_EQ(Shown(*counter.valueText), "20");
    EXPECT_FLOAT_EQ(counter.Icon()->LocalScale().x, 1.0F);

    // The stock already stands at 20, so this counter starts in step with it and the rise to 25 is
    // a pure gain.
    CurrencyWidget& eager = MakeGemCounter(20, true);
    stock.Change("currency_gems", 25);
    EXPECT_TRUE(Popping(eager));
}

TEST_F(CurrencyWidgetTest, ThePlusShowsOnlyWhileTheShopIsAvailable) {
    for (bool available : {true, false}) {
        // Set before the counter is made, and each pass makes a new one, so this covers the plus
        // as it first appears, not a later change of availability.
        shop.available = available;
        CurrencyWidget& counter = MakeGemCounter(1);
        EXPECT_EQ(counter.plusObject->ActiveSelf(), available);
    }
}

}  // namespace
}  // namespace game::testing
