/*
 * Fills the booster tooltip for the tapped perk and spends the currency when its purchase button
 * is clicked. Setup has to run before a purchase, because it stores the perk kind, the index and
 * the callback that GetCost and Purchase read later. The price is worked out from those stored
 * values both for the text and again at the click. The result goes back to the opener through the
 * callback's bool; recording the perk as bought is not done here.
 */
#include "liveops/boosters/BoosterTooltip.h"

#include <string>

#include "config/IConfigsService.h"
#include "config/records/DatabaseConfig.h"
#include "config/records/DecorationConfig.h"
#include "config/remote/RemoteGameConfig.h"
#include "economy/ui/GetPerkBoostersWidget.h"
#include "economy/ui/ShortageDialog.h"
#include "engine/di/Instantiator.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Text.h"
#include "foundation/contracts/config/ILocalizationService.h"
#include "foundation/contracts/items/IInventory.h"
#include "foundation/utils/NumberText.h"
#include "liveops/boosters/BoosterButton.h"
#include "liveops/boosters/PerkTexts.h"
#include "persistence/records/Resource.h"
#include "player/core/PlayerBonusDatabaseLookups.h"
#include "ui/core/Button.h"
#include "ui/hud/ResourceInfoWidget.h"

namespace game {
namespace {

constexpr const char* kCoins = "currency_coins";
constexpr const char* kPerkBooster = "PerkBooster";

}  // namespace

void BoosterTooltip::Describe(engine::Schema<BoosterTooltip>& s) {
    using T = BoosterTooltip;
    s.Base<InfoWidget>();
    s.Field("nameText", &T::nameText);
    s.Field("infoText", &T::infoText);
    s.Field("purchaseGroup", &T::purchaseGroup);
    s.Field("purchaseButton", &T::purchaseButton);
    s.Field("flexibleCostText", &T::flexibleCostText);
    s.Field("costIcon", &T::costIcon);
    s.Field("getPerkBoostersWidget", &T::getPerkBoostersWidget);
}

void BoosterTooltip::InjectFrom(engine::IInstantiator& instantiator) {
    InfoWidget::InjectFrom(instantiator);
    instantiator.InjectMethod(*this, &BoosterTooltip::ConstructTooltip);
}

void BoosterTooltip::ConstructTooltip(IConfigsService& configsService, IInventory& inventory,
                                      ILocalizationService& localizationService,
                                      IUIManager& uiManager) {
    configsService_ = &configsService;
    inventory_ = &inventory;
    localizationService_ = &localizationService;
    uiManager_ = &uiManager;
}

void BoosterTooltip::OnInit() {
    InfoWidget::OnInit();
    // The subscription is held in a member because the handler captures this, so it must not
    // outlive the tooltip.
    if (Button* button = purchaseButton.Get()) {
        purchaseClick_ = engine::ScopedSubscription(button->OnClick, [this] { Purchase(); });
    }
}

void BoosterTooltip::Setup(BoosterButton* fromButton, const SingleBoostData& perk,
                           bool hidePurchaseButton, bool isMinor, int index,
                           PurchaseCallback onPurchased) {
    // Stored before anything is drawn: GetCost, called further down for the price text, reads
    // isMinor_ and cachedIndex_. Set later, the text would show the price of the perk shown
    // before.
    cameFromButton_ = fromButton;
    isMinor_ = isMinor;
    cachedIndex_ = index;
    onPurchased_ = std::move(onPurchased);
    if (engine::GameObject* group = purchaseGroup.Get()) {
        group->SetActive(!hidePurchaseButton);
    }
    const std::string value = perk_texts::Value(perk);
    if (engine::Text* name = nameText.Get()) {
        name->SetText(localizationService_->GetLocalizedString(perk_texts::NameKey(perk.boost)));
    }
    if (engine::Text* info = infoText.Get()) {
        TextValues values;
        values[0] = value;
        info->SetText(
            localizationService_->GetLocalizedString(perk_texts::InfoKey(perk.boost), values));
    }
    if (engine::Text* cost = flexibleCostText.Get()) {
        cost->SetText(Extensions::ToSeparated(GetCost()));
    }
    if (const auto decoration = configsService_->Database()
                                    ? configsService_->Database()->decorationConfig.Get()
                                    : nullptr) {
        ShowSprite(costIcon.Get(),
                   isMinor ? decoration->softCurrencySprite : decoration->perkBoosterSprite);
    }
    // Without a button there is no transform to animate from, so the texts and price are filled in
    // but the show animation is skipped.
    if (fromButton != nullptr) {
        AnimateShow(*fromButton->transform());
    }
}

// Reads back the state Setup gave the group; a tooltip without a group counts as not offering a
// purchase.
bool BoosterTooltip::PurchaseShown() const {
    const engine::GameObject* group = purchaseGroup.Get();
    return group != nullptr && group->ActiveSelf();
}

// With a minor base price of 100, index 0 costs 100 and index 2 costs 100 * 3 = 300. Major prices
// grow with the major perks below rather than with the level: at a base of 2 and two major perks
// below, the price is 2 * (2 + 1) = 6.
int BoosterTooltip::GetCost() const {
    const BonusBalance& balance = configsService_->RemoteGameConfig().bonusBalance;
    if (isMinor_) {
        return balance.bonusBasePrice * (cachedIndex_ + 1);
    }
    const auto database = configsService_->Database();
    const PlayerBonusDatabase* ladder =
        database != nullptr ? database->playerBonusDatabase.Get() : nullptr;
    // Without a ladder the count falls back to 0, which gives the price of a first major perk.
    const int below =
        ladder != nullptr ? bonus_lookups::GetMajorBoosterIndex(*ladder, cachedIndex_) : 0;
    return balance.bonusBaseMajorPrice * (below + 1);
}

// Nothing is spent on a shortage: boosters are offered for gems, coins lead to the shop.
void BoosterTooltip::Purchase() {
    const int cost = GetCost();
    // A resource the inventory does not return counts as 0 held, so the shortage is then the whole
    // cost.
    Resource* resource = inventory_->GetResource(isMinor_ ? kCoins : kPerkBooster);
    const int held = resource != nullptr ? resource->Amount() : 0;
    if (held < cost) {
        if (!isMinor_) {
            if (GetPerkBoostersWidget* offer = getPerkBoostersWidget.Get()) {
                // Just the missing part is asked for: a cost of 6 with 4 held passes 2.
                offer->Setup(cost - held);
            }
            return;
        }
        // The opener hears of the failed purchase before the shortage dialog is requested.
        if (onPurchased_) {
            onPurchased_(false);
        }
        if (auto* shortage = uiManager_->GetDialog<NotEnoughCoinsDialog>()) {
            shortage->Open(cost - held, nullptr);
        }
        return;
    }
    resource->TrySpend(cost, isMinor_ ? kMinorSource : kMajorSource);
    if (onPurchased_) {
        onPurchased_(true);
    }
}

}  // namespace game
