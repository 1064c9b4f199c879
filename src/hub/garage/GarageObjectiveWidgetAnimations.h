#pragma once

#include <vector>

#include "engine/di/Injectable.h"
#include "engine/di/Instantiator.h"
#include "engine/math/Vector2.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "engine/schema/Schema.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace game {

class GarageDialog;
class IUIManager;

// A garage card's open, hide and lock looks, styled by the scene's garage dialog (its curves,
// hide length and scale); all on unscaled time.
class GarageObjectiveWidgetAnimations final : public engine::Component, public engine::IInjectable {
public:
    static constexpr float OPEN_DURATION = 0.4f;
    static constexpr float OVERLAY_ALPHA = 0.75f;
    static constexpr float OVERLAY_FADE_DURATION = 0.2f;

    engine::Ref<engine::GameObject> lockImage;
    engine::Ref<engine::CanvasGroup> elementCanvasGroup;
    engine::Ref<engine::RectTransform> rectTransform;
    std::vector<engine::Ref<engine::Image>> overlays;

    static void Describe(engine::Schema<GarageObjectiveWidgetAnimations>& s);

    void InjectFrom(engine::IInstantiator& instantiator) override;
    // Takes the card's size as it is laid out now: the size every open restores.
    void Construct(IUIManager& uiManager);

    // After the delay the card grows from nothing to its full size.
    void PlayOpenAnimation(float delay);
    // The card folds to no height while it shrinks and fades out.
    void PlayHideAnimation();
    // The lock and the overlays show on a locked card; an unlocking with playOpen fades the
    // overlays out before they hide.
    void AnimateLockedVisuals(bool unlocked, bool playOpen);

    engine::Vector2 DefaultSizeDelta() const { return defaultSizeDelta_; }

private:
    const GarageDialog* Garage() const;
    void KillTweens();

    IUIManager* uiManager_ = nullptr;
    engine::Vector2 defaultSizeDelta_;
};

}  // namespace game
