/*
 * Declares the widget for one ladder step: references to its visuals, pointers to the services it
 * uses, and the step's configuration. Services come in through InjectFrom and ConstructElement,
 * and the step through Setup. Until then the service pointers and the step are null and the offer
 * type is Unknown.
 */
#pragma once

#include <memory>

#include "config/remote/OfferTypeId.h"
#include "engine/animation/ClipTransition.h"
#include "engine/scene/Ref.h"
#include "engine/schema/Schema.h"
#include "ui/core/Widget.h"

namespace engine {
// Forward declarations are enough because the header only names these types in references and
// pointers; code that calls into them has to include their own headers.
class AnimationPlayer;
class GameObject;
class Image;
class Text;
}  // namespace engine

namespace game {

class ILocalizationService;
class IOfferServices;
class ISandwichOfferFacade;
class IStoreFacade;
class OfferPurchaseButton;
class StoreProductConfig;

// One step of the sandwich ladder: its reward, its rarity's background and glows, and the
// purchase button, which only the current step may use; a tap on another says why not.
class SandwichOfferElementWidget final : public Widget {
public:
    static constexpr float kInfoSeconds = 1.5F;

    engine::Ref<engine::AnimationPlayer> animationPlayer;  // set in the template
    engine::ClipTransition pulseClip;
    float claimableStateScaleMultiplier = 1.1F;
    engine::Ref<engine::Image> background;
    engine::Ref<engine::GameObject> tint;
    engine::Ref<engine::GameObject> rays;
    engine::Ref<engine::GameObject> lockHolder;
    engine::Ref<engine::GameObject> arrowHolder;
    engine::Ref<engine::GameObject> claimableGlow;
    engine::Ref<engine::GameObject> fireGlowRed;
    engine::Ref<engine::GameObject> fireGlowYellow;
    engine::Ref<engine::Image> icon;
    engine::Ref<engine::Text> headerText;
    engine::Ref<engine::Text> amountText;
    engine::Ref<engine::GameObject> fakeButton;
    engine::Ref<OfferPurchaseButton> offerPurchaseButton;

    static void Describe(engine::Schema<SandwichOfferElementWidget>& s);
    void InjectFrom(engine::IInstantiator& instantiator) override;
    void ConstructElement(ISandwichOfferFacade& sandwichOfferFacade, IOfferServices& offerServices,
                          IStoreFacade& storeFacade, ILocalizationService& localizationService);

    void Setup(OfferTypeId kind, std::shared_ptr<const StoreProductConfig> step);
    void RefreshVisuals();
    void ShowArrow(bool shown);
    bool IsClaimed() const;
    // Returns a reference to the member itself, null before a step is set. A caller that needs the
    // step beyond the widget's life or its next Setup should copy the shared_ptr.
    const std::shared_ptr<const StoreProductConfig>& Step() const { return step_; }

private:
    void FillReward();
    void OnUnavailableClick();

    // Raw pointers own nothing, so the services have to outlive every use the widget makes of
    // them.
    ISandwichOfferFacade* sandwich_ = nullptr;
    IOfferServices* offers_ = nullptr;
    IStoreFacade* store_ = nullptr;
    ILocalizationService* localization_ = nullptr;
    // Shared ownership keeps the configuration alive while the widget holds it; the const lets the
    // widget read it but not change it.
    std::shared_ptr<const StoreProductConfig> step_;
    OfferTypeId offerTypeId_ = OfferTypeId::Unknown;
};

}  // namespace game
