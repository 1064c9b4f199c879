#include "hub/garage/MechanicFloatingExpandingWidget.h"

#include <algorithm>
#include <string>

#include "engine/scene/World.h"
#include "engine/time/Time.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/TweenManager.h"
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
    s.Field("actionButton", &MechanicFloatingExpandingWidget::actionButton);
    s.Field("rectTransform", &MechanicFloatingExpandingWidget::rectTransform);
    s.Field("canvasGroup", &MechanicFloatingExpandingWidget::canvasGroup);
    s.Field("yOffset", &MechanicFloatingExpandingWidget::yOffset);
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
                                                ICompletedObjectives& objectives) {
    garageObjectives_ = &garageObjectives;
    uiManager_ = &uiManager;
    objectives_ = &objectives;
    if (!cachedNpcMechanicAnimations) {
        cachedNpcMechanicAnimations =
            gameObject()->GetWorld().FindObjectOfType<NpcMechanicAnimations>(true);
    }
    subscriptions_.Clear();
    subscriptions_.Add(scene.OnSceneChangeStarted(), [this] { subscriptions_.Clear(); });
    if (actionButton) {
        subscriptions_.Add(actionButton->OnClick, [this] { OnActionClicked(); });
    }
}

void MechanicFloatingExpandingWidget::Setup(engine::Transform& followTarget, float expandDistance) {
    followTransform_ = &followTarget;
    expandDistance_ = expandDistance;
    canBeShown_ = false;
    reachedDestination_ = {};
    if (objectives_->IsObjectiveCompleted(std::string(Constants::GARAGE_UNLOCK_OBJECTIVE_GUID))) {
        canBeShown_ = true;
    } else if (NpcMechanicAnimations* mechanic = cachedNpcMechanicAnimations.Get()) {
        // Only for this scene: after a reload the widget waits for the objective alone.
        reachedDestination_ = engine::ScopedSubscription(mechanic->OnNpcReachedDestination(),
                                                         [this] { canBeShown_ = true; });
    }
}

void MechanicFloatingExpandingWidget::Update() {
    if (engine::Transform* target = followTransform_.Get(); target != nullptr && uiManager_) {
        ProcessTargetTracking(*target);
    }
}

void MechanicFloatingExpandingWidget::SetAlpha(float alpha) {
    if (canvasGroup) {
        canvasGroup->SetAlpha(alpha);
    }
}

void MechanicFloatingExpandingWidget::ProcessTargetTracking(engine::Transform& target) {
    const engine::Vector3 above(0.0f, yOffset, 0.0f);
    const UiSpacePosition place = uiManager_->ConvertWorldToUISpace(target.Position() + above);
    engine::Transform& self = rectTransform ? *rectTransform : *transform();
    if (place.onScreen && canBeShown_) {
        const engine::Transform* followed = followTransform_.Get();
        self.SetPosition(
            followed != nullptr
                ? uiManager_->ConvertWorldToUISpace(followed->Position() + above).uiPosition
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
    OnInteract().Raise();
}

void MechanicFloatingExpandingWidget::OnActionClicked() {
    uiManager_->OpenDialog<GarageDialog>();
}

}  // namespace game
