/*
 * Checks which premium offers a player without purchases sees on the HUD and in the shop, and what
 * opening them shows. RunToCamp boots against the local server and lets the camp settle, after
 * which each test takes its widgets from the gameplay or shop dialog by type. The lookups include
 * inactive objects, because several checks are about offers that must be present but hidden.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "config/records/StoreProductConfig.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Text.h"
#include "foundation/contracts/shop/ShopGroupType.h"
#include "foundation/contracts/ui/IUIManager.h"
#include "foundation/contracts/ui/UIManagerProvider.h"
#include "shop/ExpandableOfferEntries.h"
#include "shop/offers/dialogs/IncreasedLootOfferDialog.h"
#include "shop/offers/ui/OfferPurchaseButton.h"
#include "shop/ui/NoAdsGroup.h"
#include "shop/ui/PremiumCards.h"
#include "shop/ui/ShopDialog.h"
#include "shop/ui/SpecialOfferCards.h"
#include "shop/ui/SpecialOfferGroup.h"
#include "tests/flow/composition/ServerBackedSession.h"
#include "ui/hud/GameplayDialog.h"

namespace game {
namespace {

// The premium offers as the shipped camp places them, against the local server: the HUD's fixed
// offer entries and the shop's premium and special-offer groups, for a player who has bought
// nothing.
class PremiumOffersInGame : public session_test::ServerBackedSession {
protected:
    PremiumOffersInGame() : ServerBackedSession("premium-offers") {}

    // The thirty extra frames, half a second, give the offer entries time to settle before their
    // state is read.
    void RunToCamp() {
        Boot();
        StoreHubPlayer();
        RunToHub();
        session->Loop().RunFrames(30, 1.0F / 60.0F);
    }
    IUIManager& SceneUi() { return *Project<UIManagerProvider>().UIManager; }
    // Returns a reference, so there is no null to hand back: none or several of the type throws,
    // and the test fails with the count in the message. An uncertain match is never returned.
    template <typename T>
    T& OnHud() {
        auto found =
            SceneUi().GetDialog<GameplayDialog>()->gameObject()->GetComponentsInChildren<T>(true);
        if (found.size() != 1) {
            throw std::logic_error("the HUD has " + std::to_string(found.size()) + " of the kind");
        }
        return *found.front();
    }
    // Searches below the shop dialog by the same rule as OnHud, exactly one or an exception.
    template <typename T>
    T& InShop() {
        auto found =
            SceneUi().GetDialog<ShopDialog>()->gameObject()->GetComponentsInChildren<T>(true);
        if (found.size() != 1) {
            throw std::logic_error("the shop has " + std::to_string(found.size()) + " of the kind");
        }
        return *found.front();
    }
};

TEST_F(PremiumOffersInGame, TheHudOffersIncreasedLootUntilBoughtAndItsEntryOpensTheOffer) {
    RunToCamp();
    auto& loot = OnHud<ExpandableIncreaseLootOfferButton>();
    EXPECT_TRUE(loot.IsActive());
    EXPECT_FALSE(OnHud<ExpandableTripleDamageOfferButton>().IsActive())
        << "triple damage waits for a refused free boost";
    EXPECT_FALSE(OnHud<VipExpandableOfferButton>().IsActive()) << "VIP waits for no ads";

    // The dialog may take a few frames to open, so the wait allows up to ten and stops at the
    // first frame in which it is active.
    loot.ClickPerformed();
    auto* dialog = SceneUi().GetDialog<IncreasedLootOfferDialog>();
    ASSERT_NE(dialog, nullptr);
    ASSERT_TRUE(session->RunUntil([&] { return dialog->IsActive(); }, 10, 1.0F / 60.0F));
    // The comparison is with the raw text, so the colour markup is part of the expected string.
    EXPECT_EQ(dialog->multiplierText->GetText(), "<color=green>+15%</color>");
    EXPECT_EQ(dialog->descriptionText->GetText(),
              "Receive 15% more resources on every expedition, forever");
}

TEST_F(PremiumOffersInGame, TheSpecialPageShowsNoAdsBesideVipAndTheScavengersBoost) {
    RunToCamp();
    auto* shop = SceneUi().GetDialog<ShopDialog>();
    ASSERT_NE(shop, nullptr);
    shop->OpenTo(ShopGroupType::NoAds);
    session->Loop().RunFrames(30, 1.0F / 60.0F);
    ASSERT_TRUE(shop->IsActive());

    auto& premium = InShop<NoAdsGroup>();
    // Checked through the hierarchy, which also requires the parents to be on. The cards below are
    // checked by their own switch only.
    ASSERT_TRUE(premium.gameObject()->ActiveInHierarchy());
    EXPECT_TRUE(premium.noAdsVertical->gameObject()->ActiveSelf());
    EXPECT_TRUE(premium.vipVertical->gameObject()->ActiveSelf());
    EXPECT_FALSE(premium.vipHorizontal->gameObject()->ActiveSelf());
    // A visible card could still hold the wrong product, so the configuration behind each is
    // checked as well.
    EXPECT_EQ(premium.noAdsVertical->Config()->type, StoreProductTypeId::NoAds);
    EXPECT_EQ(premium.vipVertical->Config()->type, StoreProductTypeId::Vip);

    // The hub player's scavengers are unlocked: their boost is the one special offer.
    auto& special = InShop<SpecialOfferGroup>();
    EXPECT_TRUE(special.gameObject()->ActiveInHierarchy());
    EXPECT_TRUE(special.scavengersBoost->gameObject()->ActiveSelf());
    // The product is read from the purchase button, so this covers what a press would buy.
    EXPECT_EQ(special.scavengersBoost->purchaseButton->Config()->type,
              StoreProductTypeId::ScavengersBoost);
    EXPECT_FALSE(special.tripleDamage->gameObject()->ActiveSelf())
        << "triple damage waits for a refused free boost";
}

}  // namespace
}  // namespace game
