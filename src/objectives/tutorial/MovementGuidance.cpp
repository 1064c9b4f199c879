/*
 * Runs the movement lesson from a single input subscription. Starting clears other controls off
 * the HUD, fades the hint in and turns input on; the first non-zero direction drops the
 * subscription, fades the hint out and ends the lesson.
 */
#include "objectives/tutorial/MovementGuidance.h"

#include "engine/scene/GameObject.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/UiTweens.h"
#include "foundation/contracts/ui/IUIManager.h"
#include "objectives/hud/ObjectiveDialog.h"
#include "objectives/tutorial/GuidanceScene.h"
#include "ui/hud/GameplayDialog.h"
#include "ui/input/IInputService.h"

namespace game {

void MovementGuidance::Describe(engine::Schema<MovementGuidance>& s) {
    s.Field("movementTutorialGroup", &MovementGuidance::movementTutorialGroup);
    s.Field("mapButton", &MovementGuidance::mapButton);
}

std::string MovementGuidance::MissingPart() const {
    // StartGuidance uses this group without a null test, so the lesson must not start while it is
    // missing.
    return movementTutorialGroup.Get() == nullptr ? "movementTutorialGroup" : "";
}

void MovementGuidance::OnInit() {
    // Starting comes before subscribing, so a direction raised during the setup cannot end the
    // lesson.
    StartGuidance();
    direction_ = engine::ScopedSubscription(
        Input().OnInputDirectionChanged(),
        [this](engine::Vector2 direction) { OnDirectionChanged(direction); });
}

void MovementGuidance::StartGuidance() {
    auto* hud = UIManager()->GetDialog<GameplayDialog>();
    guidance_scene::SetInventoryButtonShown(hud, false);
    guidance_scene::SetMapButtonShown(hud, false);
    guidance_scene::SetShown(mapButton.Get(), false);
    if (auto* panel = UIManager()->GetDialog<ObjectiveDialog>()) {
        panel->HideForTutorial();
    }
    engine::CanvasGroup* group = movementTutorialGroup.Get();
    group->gameObject()->SetActive(true);
    // The fade-in starts from the current alpha, so the hint has to be invisible first.
    group->SetAlpha(0.0F);
    guidance_scene::FadeGroup(group, 1.0F, kShowSeconds, engine::Ease::OutSine);
    Guidance::StartGuidance();
    // The dialog turns input off when a lesson starts, so this has to follow the base call;
    // otherwise the stick could not end the lesson.
    Input().Toggle(true);
    SendStep(kShownStep);
}

void MovementGuidance::OnDirectionChanged(engine::Vector2 direction) {
    if (direction == engine::Vector2::zero) {
        return;
    }
    // Dropped first, so further stick movement cannot end the lesson twice.
    direction_.Reset();
    if (engine::CanvasGroup* group = movementTutorialGroup.Get()) {
        engine::TweenManager::Current().KillTarget(static_cast<const engine::Object*>(group));
        engine::DoFade(*group, 0.0F, kHideSeconds)
            .SetEase(engine::Ease::InSine)
            .OnComplete([hint = engine::Ref<engine::GameObject>(group->gameObject())] {
                guidance_scene::SetShown(hint.Get(), false);
            });
    }
    EndGuidance();
    SendStep(kMovedStep);
}

void MovementGuidance::OnDestroy() {
    direction_.Reset();
    Guidance::OnDestroy();
}

}  // namespace game
