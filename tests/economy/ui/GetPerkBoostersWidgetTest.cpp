/*
 * Runs the booster purchase offer against a real inventory and the shipped prices: enough gems buy
 * the boosters and repeat the purchase that needed them, too few open the gem shortage instead.
 * The widget belongs to an owner dialog, whose opening hides it and whose closing cuts off its
 * buttons. Construction order matters: the configuration is loaded, the inventory started, the
 * shortage registered, the widget wired and tied to its owner, and only then is the owner opened.
 * Tests add gems, call Setup with the number of missing boosters and raise button events directly.
 */
#include <gtest/gtest.h>

#include "economy/ui/GetPerkBoostersWidget.h"
#include "economy/ui/ShortageDialog.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "items/inventory/Inventory.h"
#include "persistence/records/Resource.h"
#include "support/FakeLocalization.h"
#include "support/FakeSaveDataService.h"
#include "support/FakeTimeService.h"
#include "support/QuietAnalytics.h"
#include "support/QuietItemsFactory.h"
#include "support/WorldFrames.h"
#include "tests/config/ConfigTestSupport.h"
#include "tests/economy/EconomyTestDoubles.h"
#include "tests/ui/UiFixture.h"
#include "ui/core/Button.h"
#include "ui/hud/CounterTapDialogs.h"

namespace game {
namespace {

// Adds nothing to Dialog; it gives the owner a type of its own.
class BoosterUpgradeDialog final : public Dialog {};

// The widget inside its upgrade dialog, over the shipped configuration (the default price of
// 500 gems a booster) and a real inventory, with the booster purchase it retries.
class GetPerkBoostersWidgetTest : public testing::UiFixture {
protected:
    GetPerkBoostersWidgetTest() {
        configs.service.Load();
        // Nothing waits for the task, yet the tests use the inventory right away, so with these
        // fakes the start has to finish within the call. It needs the configuration loaded above.
        inventory.InitializeAsync().Forget();
        localization.texts["YOU_NEED"] = "You need";
        owner = &MakeDialog<BoosterUpgradeDialog>("Upgrade", false, DialogType::Popup);
        // The shortage is made by hand: the fixture's container has no time service to give it.
        engine::GameObject& shortageObject = *scene.AddRect("Shortage").gameObject();
        shortageObject.AddComponent<engine::CanvasGroup>();
        shortage = shortageObject.AddComponent<NotEnoughGemsDialog>();
        shortage->missingAmount = NewText("Missing");
        shortage->Construct(time, screens);
        // Registration lets the UI find this hand-made dialog when the widget asks for the
        // shortage.
        ui.Register(*shortage);
        shortageObject.SetActive(false);
        // Made outside the fixture's container, which binds none of the economy's services.
        widget = scene.AddRect("Widget").gameObject()->AddComponent<GetPerkBoostersWidget>();
        // The base class's Construct is named explicitly because the widget's own Construct,
        // called below with other arguments, hides it from normal lookup.
        widget->Widget::Construct(ui, sounds);
        widget->buyPriceText = NewText("Price");
        widget->neededBoostsText = NewText("Needed");
        widget->buyButton = NewButton("Buy");
        widget->closeButton = NewButton("Close");
        widget->secondaryCloseButton = NewButton("Close2");
        widget->boosterPurchaseButton = NewButton("Purchase");
        widget->boosterTooltip = &Make("Tooltip", [](engine::GameObject&) {});
        // Stands in for the upgrade that lacked boosters: the widget presses this button again
        // after a successful buy, and the count shows how often.
        widget->boosterPurchaseButton->OnClick.Subscribe([this] { ++purchases; });
        widget->Construct(configs.service, inventory, localization);
        // Init must come before the owner opens, since the widget hides itself in answer to that
        // opening.
        widget->Init(owner, ui);
        owner->Open();
    }
    // The objects go in the destructor's body, while the inventory, localization and other members
    // they refer to still exist; members are destroyed only after it.
    ~GetPerkBoostersWidgetTest() override { test_support::DestroyAllObjects(scene.GetWorld()); }

    // Make runs the callback before it returns, which is what fills in the pointer handed back.
    engine::Text* NewText(const std::string& name) {
        engine::Text* text = nullptr;
        Make(name, [&](engine::GameObject& o) { text = o.AddComponent<engine::Text>(); });
        return text;
    }
    Button* NewButton(const std::string& name) {
        Button* button = nullptr;
        Make(name, [&](engine::GameObject& o) { button = o.AddComponent<Button>(); });
        return button;
    }
    // Adds to what is held and does not set it; the tests rely on a new inventory starting with no
    // gems.
    void HoldGems(int amount) { inventory.GetResource("currency_gems")->Add(amount, "test"); }
    int Held(const std::string& key) { return inventory.GetResource(key)->Amount(); }

    config_test::ServiceRig configs;
    test_support::FakeSaveDataService saves;
    test_support::QuietAnalytics analytics;
    economy_test::QuietCurrencyEvents currencyEvents;
    economy_test::FirstTool tool;
    test_support::QuietItemsFactory uniqueItems;
    // Keeps references to the members above it, and members are built in declaration order, so it
    // has to stay below them.
    Inventory inventory{saves, configs.service, analytics, currencyEvents, tool, uniqueItems};
    test_support::FakeLocalization localization;
    test_support::FakeTimeService time;
    // Both places take the plain Dialog type, as no test here follows the shortage dialog to
    // another screen.
    CounterTapDialogs screens{DialogTypeId::Of<Dialog>(), DialogTypeId::Of<Dialog>()};
    BoosterUpgradeDialog* owner = nullptr;
    NotEnoughGemsDialog* shortage = nullptr;
    GetPerkBoostersWidget* widget = nullptr;
    int purchases = 0;
};

// Three boosters at 500 gems make 1500, which leaves 100 of the 1600 held.
TEST_F(GetPerkBoostersWidgetTest, ThreeBoostersCostFifteenHundredGemsAndThePurchaseRunsAgain) {
    HoldGems(1600);
    EXPECT_FALSE(widget->gameObject()->ActiveSelf()) << "hidden as its dialog opens";

    widget->Setup(3);
    EXPECT_TRUE(widget->gameObject()->ActiveSelf());
    EXPECT_EQ(widget->neededBoostsText->GetText(), "You need 3");
    EXPECT_EQ(widget->buyPriceText->GetText(), "1500");
    widget->buyButton->OnClick.Raise();

    EXPECT_EQ(Held("currency_gems"), 100);
    EXPECT_EQ(Held("PerkBooster"), 3);
    EXPECT_EQ(purchases, 1);
    EXPECT_FALSE(widget->gameObject()->ActiveSelf());
    EXPECT_FALSE(widget->boosterTooltip->ActiveSelf());
}

// The price is 1500 and 1000 are held, so the shortage names 500. The retry must not run, and the
// offer stays open behind the shortage.
TEST_F(GetPerkBoostersWidgetTest, ShortOfGemsItOpensTheShortageForTheDifferenceAndSpendsNothing) {
    HoldGems(1000);
    time.serverTimeReceived = true;
    widget->Setup(3);

    widget->buyButton->OnClick.Raise();

    EXPECT_TRUE(shortage->IsActive());
    EXPECT_EQ(shortage->missingAmount->GetText(), "500");
    EXPECT_EQ(Held("currency_gems"), 1000);
    EXPECT_EQ(Held("PerkBooster"), 0);
    EXPECT_EQ(purchases, 0);
    EXPECT_TRUE(widget->gameObject()->ActiveSelf());
}

TEST_F(GetPerkBoostersWidgetTest, EitherCloseButtonHidesItAndAClosedDialogHearsNoButton) {
    for (Button* close : {widget->closeButton.Get(), widget->secondaryCloseButton.Get()}) {
        // Set up again on each pass, because the previous close has hidden the widget.
        widget->Setup(1);
        close->OnClick.Raise();
        EXPECT_FALSE(widget->gameObject()->ActiveSelf());
    }
    // Exactly the price of one booster, so the zero below comes from the closed owner and not from
    // a lack of gems.
    HoldGems(500);
    widget->Setup(1);
    owner->Close();
    widget->buyButton->OnClick.Raise();
    EXPECT_EQ(Held("PerkBooster"), 0);
}

}  // namespace
}  // namespace game
