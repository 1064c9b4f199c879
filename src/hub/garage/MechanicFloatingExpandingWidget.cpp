/*
 * Drives the floating widget that follows the mechanic, opens the garage dialog and signals
 * waiting claims. Setup decides whether it may show, from the unlock objective or the mechanic's
 * arrival. ProcessTargetTracking turns that flag and the claim state into position, opacity and
 * animation, while ProcessClaimNotification polls the same claim state for the icons. Construct
 * must come before Setup and tracking, because both use the services it stores.
 */
#include "hub/garage/MechanicFloatingExpandingWidget.h"

#include <string>

#include "engine/scene/World.h"
#include "foundation/contracts/config/ITimeService.h"
#include "foundation/contracts/hub/IGarageObjectivesService.h"
#include "foundation/contracts/objectives/ICompletedObjectives.h"
#include "foundation/contracts/ui/IUIManager.h"
#include "foundation/scenes/ISceneService.h"
#include "foundation/utils/Constants.h"
#include "hub/garage/GarageDialog.h"
#include "hub/npcs/NpcMechanicAnimations.h"

namespace game {

void MechanicFloatingExpandingWidget::Describe(engine::Schema<MechanicFloatingExpandingWidget>& s) {
    s.Base<BaseFloatingExpandingWidget>();
    s.Field("notification", &MechanicFloatingExpandingWidget::notification);
    s.Field("completedMechanicIcon", &MechanicFloatingExpandingWidget::completedMechanicIcon);
    s.Field("arrowRectTransform", &MechanicFloatingExpandingWidget::arrowRectTransform);
    s.Field("cachedNpcMechanicAnimations",
            &MechanicFloatingExpandingWidget::cachedNpcMechanicAnimations);
}

void MechanicFloatingExpandingWidget::InjectFrom(engine::IInstantiator& instantiator) {
    instantiator.InjectMethod(*this, &MechanicFloatingExpandingWidget::Construct);
}

void MechanicFloatingExpandingWidget::Construct(IGarageObjectivesService& garageObjectives,
                                                ISceneService& scene, IUIManager& uiManager,
                                                ICompletedObjectives& objectives,
                                                ITimeService& timeService) {
    ConstructBase(timeService, scene, uiManager);
    garageObjectives_ = &garageObjectives;
    objectives_ = &objectives;
    // A reference that is already assigned is kept; the world is searched when there is none.
    if (!cachedNpcMechanicAnimations) {
        cachedNpcMechanicAnimations =
            gameObject()->GetWorld().FindObjectOfType<NpcMechanicAnimations>(true);
    }
    // Dropping the arrival subscription as the scene change starts keeps a late arrival from
    // making the widget showable.
    sceneChange_ = engine::ScopedSubscription(scene.OnSceneChangeStarted(),
                                              [this] { reachedDestination_ = {}; });
}

void MechanicFloatingExpandingWidget::Setup(engine::Transform& followTarget, float expandDistance) {
    BaseFloatingExpandingWidget::Setup(followTarget, expandDistance);
    // Starting from "not showable" with no arrival subscription keeps a repeated Setup from
    // inheriting the state of the one before.
    SetCanBeShown(false);
    reachedDestination_ = {};
    if (objectives_->IsObjectiveCompleted(std::string(Constants::GARAGE_UNLOCK_OBJECTIVE_GUID))) {
        SetCanBeShown(true);
    } else if (NpcMechanicAnimations* mechanic = cachedNpcMechanicAnimations.Get()) {
        // Only for this scene: after a reload the widget waits for the objective alone.
        reachedDestination_ = engine::ScopedSubscription(mechanic->OnNpcReachedDestination(),
                                                         [this] { SetCanBeShown(true); });
    }
}

void MechanicFloatingExpandingWidget::ProcessTargetTracking(engine::Transform& target) {
    BaseFloatingExpandingWidget::ProcessTargetTracking(target);
    IUIManager* ui = UIManager();
    if (ui == nullptr) {
        return;
    }
    // The offset is added in world units, before the conversion to UI space.
    const engine::Vector3 above(0.0f, yOffset, 0.0f);
    const UiSpacePosition place = ui->ConvertWorldToUISpace(target.Position() + above);
    engine::Transform& self = rectTransform ? *rectTransform : *transform();
    if (place.onScreen && CanBeShown()) {
        // The target's position picks the branch, but the followed transform, when there is one,
        // gives the place.
        const engine::Transform* followed = FollowTransform();
        self.SetPosition(followed != nullptr
                             ? ui->ConvertWorldToUISpace(followed->Position() + above).uiPosition
                             : place.uiPosition);
        SetAlpha(1.0f);
        PlayMaximizedAnimation(arrowRectTransform.Get(), notification.Get());
    } else if (garageObjectives_->ReadyToClaimObjectivesExist()) {
        StepTowards(place.clampedUiPosition);
        SetAlpha(1.0f);
        PlayMinimizedAnimation(arrowRectTransform.Get(), notification.Get());
    } else {
        // Opacity alone hides the widget here; the object is not deactivated, which is why
        // OnActionClicked tests the flag itself.
        SetAlpha(0.0f);
    }
}

void MechanicFloatingExpandingWidget::ProcessClaimNotification() {
    // A fixed step may come before injection, when there is no service to ask yet.
    if (garageObjectives_ == nullptr) {
        return;
    }
    // Polling at each fixed step switches the icons off after the last claim without needing an
    // event.
    const bool waiting = garageObjectives_->ReadyToClaimObjectivesExist();
    if (notification) {
        notification->gameObject()->SetActive(waiting);
    }
    if (completedMechanicIcon) {
        completedMechanicIcon->SetActive(waiting);
    }
}

void MechanicFloatingExpandingWidget::PlayOpenAnimation() {
    BaseFloatingExpandingWidget::PlayOpenAnimation();
    // GarageVehicleHandler listens to this event to reveal the truck, so opening the widget is
    // what counts as the first talk, not opening the dialog.
    OnInteract().Raise();
}

void MechanicFloatingExpandingWidget::OnActionClicked() {
    // Hidden only by its transparency, the widget must not open the garage before it may show.
    if (!CanBeShown()) {
        return;
    }
    // The test above looks at the flag and not at the screen position, so the edge pointer can
    // open the garage too.
    if (IUIManager* ui = UIManager()) {
        ui->OpenDialog<GarageDialog>();
    }
}

}  // namespace game
