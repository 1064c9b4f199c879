/*
 * Drives one gem pack widget through showing, a failed purchase and a successful first purchase,
 * over a fake store and a recorder of currency flights. The widget is wired by hand: its texts and
 * flags are children of one rect, and ConstructGems hands it the store and the recorder. The test
 * sets ownership in the store and passes the purchase result to the widget itself, so it decides
 * the order in which the two arrive.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "config/records/StoreProductConfig.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTestScene.h"
#include "foundation/contracts/audiofx/ICurrencyFlight.h"
#include "shop/ui/currency/GemsOfferWidget.h"
#include "support/FakeStore.h"

namespace game {
namespace {

class GemFlights final : public ICurrencyFlight {
public:
    // Keeps the normalized count and drops the callbacks, so nothing that waits for a flight to
    // land will run in this test.
    void Show(const engine::Vector3&, CurrencyType type, float normalizedCount, Callback, Callback,
              const std::string&, const std::string&) override {
        flown.push_back(normalizedCount);
        EXPECT_EQ(type, CurrencyType::HardCurrency);
    }
    // Being called at all fails the test: the widget has to choose the overload that takes a
    // float.
    void Show(const engine::Vector3&, CurrencyType, int, Callback, Callback, Callback) override {
        ADD_FAILURE() << "a gem pack flies a normalized burst";
    }
    std::vector<float> flown;
};

// A gem pack widget over a store that owns what the test says.
class GemsOfferWidgetTest : public ::testing::Test {
protected:
    GemsOfferWidgetTest() {
        engine::GameObject& object = *scene.AddRect("Pack").gameObject();
        widget = object.AddComponent<GemsOfferWidget>();
        auto* rect = object.GetComponent<engine::RectTransform>();
        const auto child = [this, rect](const char* name) {
            return scene.AddRect(name, rect).gameObject();
        };
        widget->rewardText = child("Reward")->template AddComponent<engine::Text>();
        widget->bonusRewardText = child("BonusReward")->AddComponent<engine::Text>();
        widget->extraRewardText = child("Extra")->AddComponent<engine::Text>();
        widget->bonusObject = child("Bonus");
        widget->firstPurchaseFlag = child("Flag");
        widget->ConstructGems(store, flights);
        // The same type is put into the store's owned set later, which is how the store's answer
        // comes to concern this pack.
        product->type = StoreProductTypeId::Gems_06;
    }

    engine::UiTestScene scene;
    test_support::FakeStore store;
    GemFlights flights;
    GemsOfferWidget* widget = nullptr;
    std::shared_ptr<StoreProductConfig> product = std::make_shared<StoreProductConfig>();
};

// Unbought, the pack shows its bonus (the amount and twice it); its first purchase flies the
// doubled amount over 14000, 2.0 for the largest pack, and switches it to its plain amount.
TEST_F(GemsOfferWidgetTest, TheFirstPurchaseFliesTheDoubledPackAndShowsThePlainAmount) {
    widget->Setup(product, 14000);
    EXPECT_TRUE(widget->bonusObject.Get()->ActiveSelf());
    EXPECT_TRUE(widget->firstPurchaseFlag.Get()->ActiveSelf());
    EXPECT_FALSE(widget->rewardText.Get()->gameObject()->ActiveSelf());
    EXPECT_EQ(widget->bonusRewardText.Get()->GetText(), "14 000");
    EXPECT_EQ(widget->extraRewardText.Get()->GetText(), "28 000");

    widget->OnPurchaseResult(PurchaseResult::PurchaseError);
    EXPECT_TRUE(flights.flown.empty()) << "a failure flies nothing";

    // Ownership comes before the result, as the plain view depends on it. The flight must still
    // carry the doubled amount, 28000 / 14000 = 2.0, so the widget has to go by its state from
    // before the purchase.
    store.owned.insert(StoreProductTypeId::Gems_06);
    widget->OnPurchaseResult(PurchaseResult::Success);
    // Stops the test here if nothing flew, since the next line reads the first entry.
    ASSERT_EQ(flights.flown.size(), 1U);
    EXPECT_FLOAT_EQ(flights.flown[0], 2.0F);
    EXPECT_FALSE(widget->bonusObject.Get()->ActiveSelf());
    EXPECT_FALSE(widget->firstPurchaseFlag.Get()->ActiveSelf());
    EXPECT_TRUE(widget->rewardText.Get()->gameObject()->ActiveSelf());
    EXPECT_EQ(widget->rewardText.Get()->GetText(), "14 000");
}

}  // namespace
}  // namespace game
