/*
 * Closes the dialog when a cinematic starts and stretches its rect when no banner is enabled. Both
 * need injected services, so OnEnable does nothing until Construct has stored them, and OnDisable
 * ends the subscription.
 */
#include "minigames/driving/CarFuelDialog.h"

#include "engine/ui/RectTransform.h"
#include "foundation/contracts/liveops/IBannerState.h"
#include "foundation/utils/RectExtensions.h"
#include "objectives/cinematics/ICinematicsService.h"

namespace game {

void CarFuelDialog::Describe(engine::Schema<CarFuelDialog>& s) {
    s.Field("damageRect", &CarFuelDialog::damageRect);
}

void CarFuelDialog::InjectFrom(engine::IInstantiator& instantiator) {
    Dialog::InjectFrom(instantiator);
    instantiator.InjectMethod(*this, &CarFuelDialog::Construct);
}

void CarFuelDialog::Construct(ICinematicsService& cinematicsService, IBannerState& bannerState) {
    cinematicsService_ = &cinematicsService;
    bannerState_ = &bannerState;
    // If the dialog was enabled before injection, that OnEnable returned early, so it is run again
    // now that the services are set.
    if (IsActiveAndEnabled()) {
        OnEnable();
    }
}

void CarFuelDialog::OnEnable() {
    if (cinematicsService_ == nullptr) {
        return;
    }
    cinematicStarted_ = engine::ScopedSubscription(cinematicsService_->OnCinematicStart(),
                                                   [this](Cinematic&) { Close(); });
    RefreshRect();
}

void CarFuelDialog::OnDisable() {
    cinematicStarted_.Reset();
}

void CarFuelDialog::RefreshRect() {
    engine::RectTransform* rect = damageRect.Get();
    // With a banner enabled the rect keeps its authored insets. This is checked when OnEnable
    // runs, not while the dialog stays open.
    if (rect == nullptr || bannerState_ == nullptr || bannerState_->IsBannerEnabled()) {
        return;
    }
    Extensions::SetBottom(*rect, 0.0f);
    Extensions::SetTop(*rect, 0.0f);
    Extensions::SetLeft(*rect, 0.0f);
    Extensions::SetRight(*rect, 0.0f);
}

}  // namespace game
