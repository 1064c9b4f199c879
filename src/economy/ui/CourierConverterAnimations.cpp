/*
 * Starts a courier card's opening and highlight animations, leaving the motion itself to the base
 * class. The opening looks up its curve at each play, so it depends on the dialogs the injected UI
 * manager can give at that time.
 */
#include "economy/ui/CourierConverterAnimations.h"

#include "economy/ui/TraderDialog.h"
#include "engine/di/Instantiator.h"
#include "engine/math/AnimationCurve.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "foundation/contracts/ui/IUIManager.h"

namespace game {

namespace {

// White with zero alpha: the image is invisible until something raises its alpha.
void Whiten(engine::Image* image) {
    if (image != nullptr) {
        image->SetColor(engine::Color(1.0F, 1.0F, 1.0F, 0.0F));
    }
}

}  // namespace

void CourierConverterAnimations::Describe(engine::Schema<CourierConverterAnimations>& s) {
    s.Base<ListEntryAnimations>();
}

void CourierConverterAnimations::InjectFrom(engine::IInstantiator& instantiator) {
    instantiator.InjectMethod(*this, &CourierConverterAnimations::Construct);
}

void CourierConverterAnimations::Construct(IUIManager& uiManager) {
    uiManager_ = &uiManager;
}

void CourierConverterAnimations::PlayOpenAnimation() {
    static const engine::AnimationCurve fallbackCurve =
        engine::AnimationCurve::EaseInOut(0, 0, 1, 1);
    // The scene's trader list lends its opening curve; a scene without one keeps the default.
    const TraderDialog* trader =
        uiManager_ != nullptr ? uiManager_->GetDialog<TraderDialog>() : nullptr;
    // Both choices are existing objects, so the reference binds without a copy; the static
    // fallback outlives the call.
    const engine::AnimationCurve& curve =
        trader != nullptr ? trader->openAnimationCurve : fallbackCurve;
    PlayOpen(curve, 0.0F);
    gameObject()->SetActive(true);
}

void CourierConverterAnimations::PlayHighlightAnimation() {
    // Outline and glow are reset first, so colours left by an earlier highlight do not carry into
    // this one.
    Whiten(outlineImage.Get());
    Whiten(glowImage.Get());
    PlayHighlight(POP, 0.0F);
}

}  // namespace game
