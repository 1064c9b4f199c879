/*
 * Shows or hides the HUD's offer entries and opens the matching offer on a click. Each concrete
 * entry names its offer through Offer(), and Displayable() checks that offer's configuration
 * before it asks the offer facade. Injection has to come before Awake and OnEnable, because those
 * steps subscribe through the pointers that Construct fills and skip the subscription when they
 * are null.
 */
#include "shop/ExpandableOfferEntries.h"

#include "config/IConfigsService.h"
#include "config/records/OfferConfig.h"
#include "config/remote/RemoteGameConfig.h"
#include "engine/core/Log.h"
#include "engine/di/Instantiator.h"
#include "engine/ui/Text.h"
#include "foundation/contracts/liveops/IBannerState.h"
#include "foundation/contracts/liveops/IPremiumFacade.h"
#include "foundation/contracts/shop/IOfferFacade.h"
#include "foundation/contracts/shop/IStoreFacade.h"
#include "foundation/contracts/ui/IUIManager.h"
#include "foundation/utils/EnumInfo.h"
#include "shop/offers/dialogs/PremiumTexts.h"

namespace game {

// Sets both pointers together, which is why Displayable() tests only offers_ before it uses
// configs_.
void FixedOfferEntry::ConstructEntry(IOfferFacade& offerFacade, IConfigsService& configsService) {
    offers_ = &offerFacade;
    configs_ = &configsService;
}

bool FixedOfferEntry::Displayable() {
    if (offers_ == nullptr) {
        return false;
    }
    if (!configs_->GetOfferConfigByType(Offer())) {
        // The flag belongs to the entry, not to the offer type, and is not cleared here, so an
        // entry logs this at most once however often it refreshes.
        if (!missingLogged_) {
            missingLogged_ = true;
            engine::log::Error("The HUD entry " + Name() + " hides: offer " + EnumText(Offer()) +
                               " has no configuration");
        }
        return false;
    }
    return offers_->CanBeDisplayed(Offer());
}

void FixedOfferEntry::ClickPerformed() {
    if (offers_ != nullptr) {
        offers_->ShowOffer(Offer());
    }
}

void BoostOfferEntry::InjectFrom(engine::IInstantiator& instantiator) {
    FixedOfferEntry::InjectFrom(instantiator);
    instantiator.InjectMethod(*this, &BoostOfferEntry::Construct);
}

void BoostOfferEntry::Construct(IOfferFacade& offerFacade, IStoreFacade& storeFacade,
                                IConfigsService& configsService) {
    ConstructEntry(offerFacade, configsService);
    store_ = &storeFacade;
}

// The purchase listener lasts from enabling to disabling. An entry without a store returns early,
// so it neither subscribes nor runs Setup() from here.
void BoostOfferEntry::OnEnable() {
    FixedOfferEntry::OnEnable();
    if (store_ == nullptr) {
        return;
    }
    purchased_ = engine::ScopedSubscription(store_->Purchaser().OnPurchased(),
                                            [this](StoreProductTypeId product) {
                                                // The event carries whichever product was bought, so
                                                // a TripleDamage purchase must leave the
                                                // IncreasedLoot entry as it is.
                                                if (product == Product()) {
                                                    SetIsActive(false);
                                                }
                                            });
    Setup();
}

void BoostOfferEntry::OnDisable() {
    purchased_.Reset();
    FixedOfferEntry::OnDisable();
}

void BoostOfferEntry::Setup() {
    SetIsActive(Displayable());
}

void ExpandableIncreaseLootOfferButton::Describe(
    engine::Schema<ExpandableIncreaseLootOfferButton>& s) {
    s.Base<ExpandableElementButton>();
    s.Field("multiplierText", &ExpandableIncreaseLootOfferButton::multiplierText);
}

void ExpandableIncreaseLootOfferButton::Setup() {
    BoostOfferEntry::Setup();
    // Runs even when the base Setup() has just hidden the entry, so the text follows the current
    // remote config on every refresh. A template without the text still shows and hides as usual.
    if (engine::Text* text = multiplierText.Get(); text != nullptr && configs_ != nullptr) {
        text->SetText(premium_texts::LootBonusText(
            premium_texts::ShownLootModifier(configs_->RemoteGameConfig())));
    }
}

void ExpandableTripleDamageOfferButton::Describe(
    engine::Schema<ExpandableTripleDamageOfferButton>& s) {
    s.Base<ExpandableElementButton>();
}

void PremiumOfferEntry::InjectFrom(engine::IInstantiator& instantiator) {
    FixedOfferEntry::InjectFrom(instantiator);
    instantiator.InjectMethod(*this, &PremiumOfferEntry::Construct);
}

void PremiumOfferEntry::Construct(IOfferFacade& offerFacade, IUIManager& uiManager,
                                  IConfigsService& configsService, IPremiumFacade& premiumFacade,
                                  IBannerState& bannerState) {
    ConstructEntry(offerFacade, configsService);
    ui_ = &uiManager;
    premium_ = &premiumFacade;
    banner_ = &bannerState;
}

// Drops both sets of listeners, whose callbacks hold a raw this: created_ is filled in Awake,
// enabled_ in OnEnable.
void PremiumOfferEntry::OnDestroy() {
    created_.Clear();
    enabled_.Reset();
    FixedOfferEntry::OnDestroy();
}

void NoAdsExpandableOfferButton::Describe(engine::Schema<NoAdsExpandableOfferButton>& s) {
    s.Base<ExpandableElementButton>();
}

OfferTypeId NoAdsExpandableOfferButton::Offer() const {
    const bool second = configs_ != nullptr && configs_->RemoteGameConfig().enableVipV2;
    // With enableVipV2 on the offer is 40; with it off, or before injection, it is 33. The flag is
    // read on each call, so the entry can change offers between refreshes.
    return OfferTypeId{second ? 40 : 33};
}

void NoAdsExpandableOfferButton::Awake() {
    PremiumOfferEntry::Awake();
    if (ui_ != nullptr) {
        // Kept in created_, which OnDisable leaves alone, so a dialog that closes while the entry
        // is disabled still runs Setup() and can bring it back.
        created_.Add(ui_->OnDialogClosed(), [this](Dialog&) { Setup(); });
    }
}

void NoAdsExpandableOfferButton::OnEnable() {
    PremiumOfferEntry::OnEnable();
    if (banner_ == nullptr) {
        return;
    }
    enabled_ =
        engine::ScopedSubscription(banner_->OnNoAdsPurchased(), [this] { SetIsActive(false); });
    Setup();
}

void NoAdsExpandableOfferButton::OnDisable() {
    enabled_.Reset();
    PremiumOfferEntry::OnDisable();
}

void NoAdsExpandableOfferButton::Setup() {
    // VipExpandableOfferButton asks for the same order, so this value does not rank the two
    // premium entries against each other.
    SetOrder(kLastOrder);
    SetIsActive(Displayable());
}

void VipExpandableOfferButton::Describe(engine::Schema<VipExpandableOfferButton>& s) {
    s.Base<ExpandableElementButton>();
}

OfferTypeId VipExpandableOfferButton::Offer() const {
    const bool second = configs_ != nullptr && configs_->RemoteGameConfig().enableVipV2;
    // Gives 39 with the switch on, and 32 with it off or before injection.
    return OfferTypeId{second ? 39 : 32};
}

void VipExpandableOfferButton::Awake() {
    PremiumOfferEntry::Awake();
    if (ui_ != nullptr) {
        created_.Add(ui_->OnDialogClosed(), [this](Dialog&) { UpdateView(); });
        // Construct sets banner_ together with ui_, so the one null check covers both.
        created_.Add(banner_->OnNoAdsPurchased(), [this] { UpdateView(); });
    }
}

void VipExpandableOfferButton::OnEnable() {
    PremiumOfferEntry::OnEnable();
    if (premium_ != nullptr) {
        enabled_ =
            engine::ScopedSubscription(premium_->OnVipPurchased(), [this] { SetIsActive(false); });
    }
}

void VipExpandableOfferButton::OnDisable() {
    enabled_.Reset();
    PremiumOfferEntry::OnDisable();
}

void VipExpandableOfferButton::UpdateView() {
    SetOrder(kLastOrder);
    // A displayable VIP offer stays hidden while no-ads is inactive; the no-ads listener added in
    // Awake runs this again after that purchase.
    SetIsActive(Displayable() && premium_ != nullptr && premium_->IsNoAdsActive());
}

}  // namespace game
