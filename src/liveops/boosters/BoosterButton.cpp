/*
 * Shows one perk and carries it through its purchase. Setup caches the perk, its index and the
 * expedition block, then draws the tick, dot, frame, icon and text. A tap hands the same cached
 * data to the dialog's tooltip together with a callback to OnPurchased, which stores the new count
 * and raises OnSuccesfulPurchase. The isMinor flag selects between the minor and major counters,
 * and ConstructBooster has to run before Setup draws a perk, since the perk service is used there
 * directly.
 */
#include "liveops/boosters/BoosterButton.h"

#include "config/IConfigsService.h"
#include "config/records/DatabaseConfig.h"
#include "engine/di/Instantiator.h"
#include "engine/math/Color.h"
#include "engine/scene/GameObject.h"
#include "engine/tween/TransformTweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "foundation/contracts/liveops/IPerkService.h"
#include "liveops/BonusUpgradeDialog.h"
#include "liveops/boosters/BoosterTooltip.h"
#include "liveops/boosters/BoosterWidget.h"
#include "liveops/boosters/PerkTexts.h"
#include "player/core/PlayerBonusDatabaseLookups.h"
#include "ui/hud/ResourceInfoWidget.h"

namespace game {

void BoosterButton::Describe(engine::Schema<BoosterButton>& s) {
    using T = BoosterButton;
    s.Base<Button>();
    s.Field("isMinor", &T::isMinor);
    s.Field("notification", &T::notification);
    s.Field("purchasedTick", &T::purchasedTick);
    s.Field("boosterFrame", &T::boosterFrame);
    s.Field("boostIcon", &T::boostIcon);
    s.Field("boostText", &T::boostText);
    s.Field("buttonBlocker", &T::buttonBlocker);
}

void BoosterButton::InjectFrom(engine::IInstantiator& instantiator) {
    Button::InjectFrom(instantiator);
    instantiator.InjectMethod(*this, &BoosterButton::ConstructBooster);
}

void BoosterButton::ConstructBooster(IPerkService& perkService, IConfigsService& configsService) {
    perkService_ = &perkService;
    configsService_ = &configsService;
}

const PlayerBonusDatabase* BoosterButton::Database() const {
    const auto database = configsService_ != nullptr ? configsService_->Database() : nullptr;
    return database != nullptr ? database->playerBonusDatabase.Get() : nullptr;
}

// Levels without a major perk show no right button.
void BoosterButton::Setup(BoosterWidget& owner, const SingleBoostData& perk, int index,
                          bool expeditionBlocked) {
    if (perk.boost == PlayerStatTypeId::None) {
        gameObject()->SetActive(false);
        return;
    }
    // These fields are filled before the dot is decided further down, because HasNotification
    // reads the index, the block flag and isPurchased_ from the button instead of taking
    // arguments.
    ownerWidget_ = &owner;
    cachedData_ = perk;
    cachedIndex_ = index;
    expeditionBlocked_ = expeditionBlocked;
    const int owned =
        isMinor ? perkService_->GetPurchasedMinorPerk() : perkService_->GetPurchasedMajorPerk();
    // Indexes start at 0, so with 3 perks owned the buttons 0, 1 and 2 count as purchased and
    // button 3 does not.
    isPurchased_ = index < owned;
    gameObject()->SetActive(true);
    if (engine::GameObject* tick = purchasedTick.Get()) {
        tick->SetActive(isPurchased_);
    }
    if (engine::GameObject* dot = notification.Get()) {
        const PerkAvailability next = isMinor ? perkService_->NextMinorUpgradeAvailable()
                                              : perkService_->NextMajorUpgradeAvailable();
        const BonusUpgradeDialog* dialog = owner.Dialog();
        // Without a dialog, -100 lies below every index from 0 up, so the comparison does not hold
        // the dot back. With a noticed index of 4, button 4 gets no dot and button 5 may show one.
        const int noticed = dialog != nullptr ? dialog->GetMinorBoostNoticeIndex() : -100;
        dot->SetActive(next.available && noticed < index && HasNotification());
    }
    if (const PlayerBonusDatabase* database = Database()) {
        const auto [purchasedFrame, unpurchasedFrame] =
            bonus_lookups::GetFrames(*database, isMinor);
        ShowSprite(boosterFrame.Get(), isPurchased_ ? purchasedFrame : unpurchasedFrame);
        if (const PlayerBonusSprites* icon = bonus_lookups::GetIcon(*database, perk.boost)) {
            ShowSprite(boostIcon.Get(), isPurchased_ ? icon->purchased : icon->unpurchased);
        }
    }
    if (engine::Text* text = boostText.Get()) {
        text->SetText(perk_texts::Value(perk));
        text->SetColor(isPurchased_ ? engine::Color(0.0F, 1.0F, 0.0F, 1.0F) : engine::Color::white);
    }
}

// The next perk of this kind is this one, and nothing stands before it: the expedition for a
// minor perk, the same level's minor perk for a major one.
bool BoosterButton::HasNotification() const {
    if (perkService_ == nullptr) {
        return false;
    }
    // The count of bought minor perks is also the zero-based index of the next one. Major perks
    // need a database lookup instead, as some levels have none; without a database, -1 matches no
    // index from 0 up.
    int next = perkService_->GetPurchasedMinorPerk();
    if (!isMinor) {
        const PlayerBonusDatabase* database = Database();
        next = database != nullptr ? bonus_lookups::GetNextAvailableMajorBoosterIndex(
                                         *database, perkService_->GetPurchasedMajorPerk())
                                   : -1;
    }
    if (next != cachedIndex_ || isPurchased_) {
        return false;
    }
    // When a blocker is set, its purchase alone decides and expeditionBlocked_ is not consulted.
    if (const BoosterButton* blocker = buttonBlocker.Get()) {
        return blocker->IsPurchased();
    }
    return !expeditionBlocked_;
}

void BoosterButton::ClickPerformed() {
    Button::ClickPerformed();
    BonusUpgradeDialog* dialog = ownerWidget_ != nullptr ? ownerWidget_->Dialog() : nullptr;
    BoosterTooltip* tooltip = dialog != nullptr ? dialog->boosterTooltip.Get() : nullptr;
    if (tooltip == nullptr) {
        return;
    }
    if (isMinor) {
        dialog->SetReturnMinor(ownerWidget_);
    }
    // The callback captures this button by pointer, so it must not run after the button is
    // destroyed.
    tooltip->Setup(this, cachedData_, !HasNotification(), isMinor, cachedIndex_,
                   [this](bool bought) { OnPurchased(bought); });
}

void BoosterButton::OnPurchased(bool bought) {
    if (!bought || perkService_ == nullptr) {
        return;
    }
    const int owned =
        isMinor ? perkService_->GetPurchasedMinorPerk() : perkService_->GetPurchasedMajorPerk();
    // A count already beyond this perk is left alone, as writing would lower it: for index 2,
    // owning 5 returns here, while owning 2 goes on to store 3. An equal count of 3 is stored
    // again, and the animation and event still follow.
    if (owned > cachedIndex_ + 1) {
        return;
    }
    if (isMinor) {
        perkService_->SetPurchasedMinorPerk(cachedIndex_ + 1);
    } else {
        perkService_->SetPurchasedMajorPerk(cachedIndex_ + 1);
    }
    engine::DoPunchScale(*transform(), engine::Vector3(0.2F, 0.2F, 0.2F), 0.5F, 6, 1.0F)
        .SetUpdate(true);
    // Raised after the count is stored, so listeners that read it get the new value. The tick,
    // frame and text are not redrawn here but by Setup.
    OnSuccesfulPurchase.Raise();
}

}  // namespace game
