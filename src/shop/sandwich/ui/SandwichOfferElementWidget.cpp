/*
 * Draws one step of the sandwich ladder and routes its clicks. Setup binds a kind and a product
 * config, wires the purchase button, fills in the reward once and then calls RefreshVisuals, which
 * derives the look that depends on progress from the store and the sandwich facade. RefreshVisuals
 * can be called again after a purchase without another Setup. A click on a step that can't be
 * bought yet, or has been claimed, ends in a short message.
 */
#include "shop/sandwich/ui/SandwichOfferElementWidget.h"

#include <string>

#include "config/records/OfferConfig.h"
#include "config/records/ResourceConfigs.h"
#include "config/records/StoreProductConfig.h"
#include "engine/animation/AnimationPlayer.h"
#include "engine/core/Log.h"
#include "engine/di/Instantiator.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "foundation/contracts/config/ILocalizationService.h"
#include "foundation/contracts/shop/IStoreFacade.h"
#include "foundation/contracts/ui/IUIManager.h"
#include "shop/offers/IOfferInfoService.h"
#include "shop/offers/IOfferServices.h"
#include "shop/offers/ui/OfferPurchaseButton.h"
#include "shop/sandwich/ISandwichOfferFacade.h"
#include "ui/dialogs/InformationalDialog.h"
#include "ui/hud/ResourceInfoWidget.h"

namespace game {
namespace {

// Lets a template leave out a decorative part: a null object is skipped.
void ShowElementPart(engine::GameObject* object, bool shown) {
    if (object != nullptr) {
        object->SetActive(shown);
    }
}

}  // namespace

// The pulse clip and the scale are registered along with the scene references, so both can be
// tuned in the template without touching the code.
void SandwichOfferElementWidget::Describe(engine::Schema<SandwichOfferElementWidget>& s) {
    s.Field("animationPlayer", &SandwichOfferElementWidget::animationPlayer);
    s.Field("pulseClip", &SandwichOfferElementWidget::pulseClip);
    s.Field("claimableStateScaleMultiplier",
            &SandwichOfferElementWidget::claimableStateScaleMultiplier);
    s.Field("background", &SandwichOfferElementWidget::background);
    s.Field("tint", &SandwichOfferElementWidget::tint);
    s.Field("rays", &SandwichOfferElementWidget::rays);
    s.Field("lockHolder", &SandwichOfferElementWidget::lockHolder);
    s.Field("arrowHolder", &SandwichOfferElementWidget::arrowHolder);
    s.Field("claimableGlow", &SandwichOfferElementWidget::claimableGlow);
    s.Field("fireGlowRed", &SandwichOfferElementWidget::fireGlowRed);
    s.Field("fireGlowYellow", &SandwichOfferElementWidget::fireGlowYellow);
    s.Field("icon", &SandwichOfferElementWidget::icon);
    s.Field("headerText", &SandwichOfferElementWidget::headerText);
    s.Field("amountText", &SandwichOfferElementWidget::amountText);
    s.Field("fakeButton", &SandwichOfferElementWidget::fakeButton);
    s.Field("offerPurchaseButton", &SandwichOfferElementWidget::offerPurchaseButton);
}

void SandwichOfferElementWidget::InjectFrom(engine::IInstantiator& instantiator) {
    Widget::InjectFrom(instantiator);
    instantiator.InjectMethod(*this, &SandwichOfferElementWidget::ConstructElement);
}

// RefreshVisuals does nothing until the sandwich facade is set here, so inject before calling
// Setup.
void SandwichOfferElementWidget::ConstructElement(ISandwichOfferFacade& sandwichOfferFacade,
                                                  IOfferServices& offerServices,
                                                  IStoreFacade& storeFacade,
                                                  ILocalizationService& localizationService) {
    sandwich_ = &sandwichOfferFacade;
    offers_ = &offerServices;
    store_ = &storeFacade;
    localization_ = &localizationService;
}

// Asks the store each time instead of caching the answer, so a refresh after a purchase sees the
// new state. Without a step or a store it is false.
bool SandwichOfferElementWidget::IsClaimed() const {
    return step_ != nullptr && store_ != nullptr && store_->IsPurchased(step_->type);
}

void SandwichOfferElementWidget::Setup(OfferTypeId kind,
                                       std::shared_ptr<const StoreProductConfig> step) {
    offerTypeId_ = kind;
    // The argument is moved from here; everything after this line has to use step_.
    step_ = std::move(step);
    if (OfferPurchaseButton* button = offerPurchaseButton.Get()) {
        // The button keeps this callback and may outlive the widget, so the captured watch is
        // tested before the widget is touched.
        button->Setup(step_, {}, [this, alive = Watch()] {
            if (!alive.Expired()) {
                OnUnavailableClick();
            }
        });
    }
    // The reward depends only on the step's config, so it is filled in here and not again in
    // RefreshVisuals.
    FillReward();
    RefreshVisuals();
}

// Writes the icon, name and amount first and the background last, because the background needs the
// offer's config as well as the step's. Each early return leaves the parts after it unchanged.
void SandwichOfferElementWidget::FillReward() {
    if (step_ == nullptr || step_->rewardPacks.empty()) {
        engine::log::Error("Reward is missing in sandwich element data");
        return;
    }
    // The layout has room for one reward, so a step with several packs is logged and not drawn,
    // instead of showing just one of them.
    if (step_->rewardPacks.size() > 1) {
        engine::log::Error("Current UI has single reward icon " + gameObject()->Name());
        return;
    }
    const RewardPack& pack = step_->rewardPacks.front();
    const ResourceBaseConfig* resource = pack.resourceConfig.Get();
    if (pack.rewardType != RewardType::Resource || resource == nullptr) {
        return;
    }
    ShowSprite(icon.Get(), resource->sprite);
    if (engine::Text* header = headerText.Get(); header != nullptr && localization_ != nullptr) {
        header->SetText(localization_->GetLocalizedString(resource->displayName));
    }
    if (engine::Text* amount = amountText.Get()) {
        amount->SetText(std::to_string(pack.amount));
    }
    // The rarity backgrounds belong to the offer, so the offer is looked up from the step's
    // product type. If none is found, the icon, name and amount set above remain.
    const auto offer = offers_ != nullptr
                           ? offers_->Info().GetOfferConfigByStoreProductType(step_->type)
                           : nullptr;
    if (offer == nullptr) {
        return;
    }
    const SandwichOfferVisualsData* match = nullptr;
    for (const SandwichOfferVisualsData& visuals : offer->sandwichOfferSetup.visualsData) {
        // With entries for Red, Yellow and Red, a Red step takes the sprite of the third entry.
        // With no entry for its rarity the background isn't changed.
        if (visuals.rarityTypeId == step_->sandwichStoreProductSetup.rarityTypeId) {
            match = &visuals;  // the last one wins
        }
    }
    if (match != nullptr) {
        ShowSprite(background.Get(), match->backgroundSprite);
    }
}

// Works from the current store and facade state on each call, so it has to be called again after a
// purchase, both for the step just bought and for the one that becomes current.
void SandwichOfferElementWidget::RefreshVisuals() {
    if (step_ == nullptr || sandwich_ == nullptr) {
        return;
    }
    const bool claimed = IsClaimed();
    if (claimed) {
        ShowElementPart(claimableGlow.Get(), false);
        ShowElementPart(fireGlowRed.Get(), false);
        ShowElementPart(fireGlowYellow.Get(), false);
    } else {
        // The two fire glows exclude each other: switching one on switches the other off, so an
        // element reused for a step of the other colour doesn't show both.
        const auto rarity = step_->sandwichStoreProductSetup.rarityTypeId;
        if (rarity == SandwichOfferElementRarityTypeId::Red) {
            ShowElementPart(fireGlowRed.Get(), true);
            ShowElementPart(fireGlowYellow.Get(), false);
        } else if (rarity == SandwichOfferElementRarityTypeId::Yellow) {
            ShowElementPart(fireGlowYellow.Get(), true);
            ShowElementPart(fireGlowRed.Get(), false);
        }
    }
    engine::AnimationPlayer* player = animationPlayer.Get();
    // The second test keeps the ladder from marking any step once its last reward has been bought.
    if (sandwich_->IsCurrentReward(offerTypeId_, step_) &&
        !sandwich_->IsLastRewardPurchased(offerTypeId_)) {
        // The multiplier is set as the scale itself, not multiplied into the present one, so
        // repeated refreshes don't make the element grow. At 1.1 the scale is 1.1 after every
        // call.
        const float scale = claimableStateScaleMultiplier;
        transform()->SetLocalScale(engine::Vector3(scale, scale, scale));
        ShowElementPart(claimableGlow.Get(), true);
        if (player != nullptr && pulseClip.clip.Get() != nullptr) {
            player->Play(pulseClip);
        }
    } else {
        // Undoes the enlarged size and the pulse for an element that was current before, for
        // instance when its step has just been bought.
        transform()->SetLocalScale(engine::Vector3::one);
        if (player != nullptr) {
            player->StopAll();
        }
    }
    // Tint is the opposite of rays and the fake button: a claimed step is tinted and loses both,
    // an unclaimed one has both, whether or not it can be bought yet.
    ShowElementPart(tint.Get(), claimed);
    ShowElementPart(rays.Get(), !claimed);
    ShowElementPart(fakeButton.Get(), !claimed);
    // The lock and the button ask the facade two separate questions, so neither is derived from
    // the other or from the claimed state.
    ShowElementPart(lockHolder.Get(), sandwich_->ShouldHaveLock(offerTypeId_, step_));
    if (OfferPurchaseButton* button = offerPurchaseButton.Get()) {
        button->SetInteractable(sandwich_->CanBePurchased(offerTypeId_, step_));
    }
}

// The arrow is left to the caller; neither Setup nor RefreshVisuals touches it, so a reused
// element keeps its arrow until this is called.
void SandwichOfferElementWidget::ShowArrow(bool shown) {
    ShowElementPart(arrowHolder.Get(), shown);
}

// Handed to the purchase button in Setup as its callback for clicks that can't lead to a purchase.
void SandwichOfferElementWidget::OnUnavailableClick() {
    // A bought step says that its reward is claimed. Any other step points to the one before it,
    // which also covers an element with no step or store.
    const std::string key = IsClaimed() ? "REWARD_ALREADY_CLAIMED" : "CLAIM_PREVIOUS_REWARD";
    IUIManager* ui = GetUIManager();
    auto* info = ui != nullptr ? ui->GetDialog<InformationalDialog>() : nullptr;
    // A missing UI manager and a missing dialog end up here alike: the click gets no message on
    // screen, only a warning with the key.
    if (info == nullptr) {
        engine::log::Warning("[SandwichOfferElementWidget] No InformationalDialog to show " + key);
        return;
    }
    // The element's own position is passed along, so the message belongs to the step that was
    // clicked.
    info->ShowLocalized(transform()->Position(), key, kInfoSeconds);
}

}  // namespace game
