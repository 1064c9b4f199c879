/*
 * Keeps the piggy-bank button's look in step with the bank service. CheckForNotification reads the
 * service and sets the dot, icon, glow and shine clip; it runs on every enable and after a
 * piggy-bank purchase made while the button is enabled. A press goes to the offer facade, and
 * landing mutagen makes the button punch without changing its state.
 */
#include "nests/ui/ZombieNestsPiggyBankButton.h"

#include <string>

#include "engine/animation/AnimationPlayer.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "foundation/contracts/config/StoreProductTypeNames.h"
#include "foundation/contracts/shop/IOfferFacade.h"
#include "foundation/contracts/shop/IStoreFacade.h"
#include "nests/IZombieNestsCoreFacade.h"
#include "nests/core/IZombieNestsPiggyBankService.h"
#include "ui/core/ArrivalPunch.h"
#include "ui/hud/ResourceInfoWidget.h"

namespace game {
namespace {

// The store's piggy-bank products are told by their names.
bool IsPiggyBankProduct(StoreProductTypeId product) {
    // A case-sensitive search anywhere in the name, so a new product is recognised without a
    // change here as long as its name contains this text; renaming a product can silently drop it.
    return EnumText(product).find("PiggyBank") != std::string::npos;
}

}  // namespace

void ZombieNestsPiggyBankButton::Describe(engine::Schema<ZombieNestsPiggyBankButton>& s) {
    s.Base<Button>();
    s.Field("notification", &ZombieNestsPiggyBankButton::notification);
    s.Field("shine", &ZombieNestsPiggyBankButton::shine);
    s.Field("icon", &ZombieNestsPiggyBankButton::icon);
    s.Field("skinnyPiggySprite", &ZombieNestsPiggyBankButton::skinnyPiggySprite);
    s.Field("fullPiggySprite", &ZombieNestsPiggyBankButton::fullPiggySprite);
    s.Field("animationPlayer", &ZombieNestsPiggyBankButton::animationPlayer);
    s.Field("shineClip", &ZombieNestsPiggyBankButton::shineClip);
}

void ZombieNestsPiggyBankButton::InjectFrom(engine::IInstantiator& instantiator) {
    Button::InjectFrom(instantiator);
    instantiator.InjectMethod(*this, &ZombieNestsPiggyBankButton::Construct);
}

void ZombieNestsPiggyBankButton::Construct(IOfferFacade& offerFacade, IZombieNestsCoreFacade& core,
                                           IStoreFacade& store) {
    offers_ = &offerFacade;
    core_ = &core;
    store_ = &store;
}

void ZombieNestsPiggyBankButton::OnEnable() {
    Button::OnEnable();
    if (store_ != nullptr) {
        purchased_ = engine::ScopedSubscription(
            store_->Purchaser().OnPurchased(),
            [this](StoreProductTypeId product) { OnProductPurchased(product); });
    }
    // Purchases made while the button was disabled were not heard, so its state is read afresh
    // here.
    CheckForNotification();
}

void ZombieNestsPiggyBankButton::OnDisable() {
    purchased_.Reset();
    Button::OnDisable();
}

void ZombieNestsPiggyBankButton::CheckForNotification() {
    if (core_ == nullptr) {
        return;
    }
    IZombieNestsPiggyBankService& banks = core_->PiggyBank();
    if (engine::GameObject* dot = notification.Get()) {
        dot->SetActive(banks.IsNotificationActive());
    }
    // Separate from the dot: a full bank can shine with no dot showing, and a dot can show while
    // no bank is full.
    const bool full = banks.IsAnyPiggyBankFull();
    if (engine::AnimationPlayer* player = animationPlayer.Get();
        player != nullptr && shineClip.clip.Get() != nullptr) {
        if (full) {
            player->Play(shineClip);
        } else {
            // Without this the shine clip started for a full bank could keep playing after the
            // bank is bought and no longer full.
            player->StopAll();
        }
    }
    ShowSprite(icon.Get(), full ? fullPiggySprite : skinnyPiggySprite);
    if (engine::GameObject* glow = shine.Get()) {
        glow->SetActive(full);
    }
}

void ZombieNestsPiggyBankButton::OnProductPurchased(StoreProductTypeId product) {
    // The store reports purchases of other products through the same event; those leave the button
    // as it is.
    if (IsPiggyBankProduct(product)) {
        CheckForNotification();
    }
}

void ZombieNestsPiggyBankButton::ClickPerformed() {
    if (offers_ != nullptr) {
        offers_->ShowOffer(kPiggyBankOffer);
    }
    if (engine::GameObject* dot = notification.Get()) {
        // Hides the dot here without telling the bank service. The next CheckForNotification asks
        // the service again, so the dot comes back if the service still reports a notification.
        dot->SetActive(false);
    }
}

void ZombieNestsPiggyBankButton::OnCollectedMutagen() {
    PunchOnArrival(*transform());
}

}  // namespace game
