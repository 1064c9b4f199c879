#include "hub/garage/MechanicFloatingExpandingWidget.h"

#include <algorithm>
#include <string>

#include "engine/scene/World.h"
#include "engine/time/Time.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/TweenManager.h"
#include "foundation/contracts/config/ITimeService.h"
#include "foundation/contracts/hub/IGarageObjectivesService.h"
#include "foundation/contracts/objectives/ICompletedObjectives.h"
#include "foundation/contracts/ui/IUIManager.h"
#include "foundation/scenes/ISceneService.h"
#include "foundation/utils/Constants.h"
#include "hub/garage/GarageDialog.h"
#include "hub/npcs/NpcMechanicAnimations.h"

namespace game {

namespace {

constexpr float SCALE_DURATION = 0.2f;
constexpr float POINTER_HIDE_DURATION = 0.1f;

}  // namespace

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
    if (!cachedNpcMechanicAnimations) {
        cachedNpcMechanicAnimations =
            gameObject()->GetWorld().FindObjectOfType<NpcMechanicAnimations>(true);
    }
    sceneChange_ = engine::ScopedSubscription(scene.OnSceneChangeStarted(),
                                              [this] { reachedDestination_ = {}; });
}

void MechanicFloatingExpandingWidget::Setup(engine::Transform& followTarget, float expandDistance) {
    BaseFloatingExpandingWidget::Setup(followTarget, expandDistance);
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

void MechanicFloatingExpandingWidget::SetAlpha(float alpha) {
    if (canvasGroup) {
        canvasGroup->SetAlpha(alpha);
    }
}

void MechanicFloatingExpandingWidget::ProcessTargetTracking(engine::Transform& target) {
    BaseFloatingExpandingWidget::ProcessTargetTracking(target);
    IUIManager* ui = UIManager();
    if (ui == nullptr) {
        return;
    }
    const engine::Vector3 above(0.0f, yOffset, 0.0f);
    const UiSpacePosition place = ui->ConvertWorldToUISpace(target.Position() + above);
    engine::Transform& self = rectTransform ? *rectTransform : *transform();
    if (place.onScreen && CanBeShown()) {
        const engine::Transform* followed = FollowTransform();
        self.SetPosition(followed != nullptr
                             ? ui->ConvertWorldToUISpace(followed->Position() + above).uiPosition
                             : place.uiPosition);
        SetAlpha(1.0f);
        PlayMaximizedAnimation();
    } else if (garageObjectives_->ReadyToClaimObjectivesExist()) {
        const float step = std::clamp(engine::Time::DeltaTime() * EDGE_FOLLOW_SPEED, 0.0f, 1.0f);
        self.SetPosition(engine::Vector3::Lerp(self.Position(), place.clampedUiPosition, step));
        SetAlpha(1.0f);
        PlayMinimizedAnimation();
    } else {
        SetAlpha(0.0f);
    }
}

void MechanicFloatingExpandingWidget::KillTweens() {
    auto& tweens = engine::TweenManager::Current();
    for (const engine::RectTransform* rect :
         {arrowRectTransform.Get(), notification.Get(), rectTransform.Get()}) {
        if (rect != nullptr) {
            tweens.KillTarget(static_cast<const engine::Object*>(rect));
        }
    }
}

void MechanicFloatingExpandingWidget::PlayMaximizedAnimation() {
    if (!minimized_) {
        return;
    }
    minimized_ = false;
    KillTweens();
    const auto scale = [](engine::RectTransform* rect, float to) {
        if (rect != nullptr) {
            engine::DoScale(*rect, to, SCALE_DURATION).SetEase(engine::Ease::InSine);
        }
    };
    scale(rectTransform.Get(), MAXIMIZED_SCALE);
    scale(arrowRectTransform.Get(), 1.0f);
    scale(notification.Get(), 1.0f);
}

void MechanicFloatingExpandingWidget::PlayMinimizedAnimation() {
    if (minimized_) {
        return;
    }
    minimized_ = true;
    KillTweens();
    const auto scale = [](engine::RectTransform* rect, float to, float duration) {
        if (rect != nullptr) {
            engine::DoScale(*rect, to, duration).SetEase(engine::Ease::InSine);
        }
    };
    scale(rectTransform.Get(), MINIMIZED_SCALE, SCALE_DURATION);
    scale(arrowRectTransform.Get(), 0.0f, POINTER_HIDE_DURATION);
    scale(notification.Get(), 0.0f, POINTER_HIDE_DURATION);
}

void MechanicFloatingExpandingWidget::ProcessClaimNotification() {
    if (garageObjectives_ == nullptr) {
        return;
    }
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
    OnInteract().Raise();
}

void MechanicFloatingExpandingWidget::OnActionClicked() {
    // Hidden only by its transparency, the widget must not open the garage before it may show.
    if (!CanBeShown()) {
        return;
    }
    if (IUIManager* ui = UIManager()) {
        ui->OpenDialog<GarageDialog>();
    }
}

}  // namespace game
