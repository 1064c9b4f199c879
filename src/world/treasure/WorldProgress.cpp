/*
 * Displays a proximity trigger's progress as a row of segments that pop in one by one. Attach
 * connects it to the trigger; from then on each progress report raises the group's alpha, pushes
 * the fade-out time back and refreshes the segments. Update lowers the alpha once reports have
 * stopped for the delay, so the display disappears without an explicit hide call.
 */
#include "world/treasure/WorldProgress.h"

#include <cstddef>

#include "engine/camera/Camera.h"
#include "engine/di/Instantiator.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/time/Time.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/CanvasGroup.h"
#include "foundation/contracts/audiofx/ICameraBehaviour.h"
#include "foundation/contracts/audiofx/ISounds.h"
#include "world/triggers/PlayerProximityTrigger.h"

namespace game {

void WorldProgress::Describe(engine::Schema<WorldProgress>& s) {
    s.Field("canvasGroup", &WorldProgress::canvasGroup);
    s.Field("progressTransforms", &WorldProgress::progressTransforms);
}

void WorldProgress::InjectFrom(engine::IInstantiator& instantiator) {
    instantiator.InjectMethod(*this, &WorldProgress::Construct);
}

void WorldProgress::Construct(ISounds& sounds) {
    sounds_ = &sounds;
}

void WorldProgress::Attach(PlayerProximityTrigger& playerTrigger) {
    progressChanged_ = engine::ScopedSubscription(
        playerTrigger.OnProgressChange, [this](float progress) { OnProgressChanged(progress); });
    entered_ = engine::ScopedSubscription(playerTrigger.OnEnterTrigger(), [this] { FaceCamera(); });
}

void WorldProgress::OnProgressChanged(float progress) {
    if (engine::CanvasGroup* group = canvasGroup.Get()) {
        // The step is scaled by frame time, so the fade-in advances only as reports arrive and
        // assumes about one per frame.
        group->SetAlpha(group->Alpha() + engine::Time::DeltaTime() * kFadeInRate);
    }
    fadeOutTime_ = engine::Time::TimeSinceStart() + kFadeOutDelay;
    const std::size_t count = progressTransforms.size();
    for (std::size_t i = 0; i < count; ++i) {
        engine::Transform* segment = progressTransforms[i].Get();
        if (segment == nullptr) {
            continue;
        }
        // With four segments the thresholds are 0, 0.25, 0.5 and 0.75, so progress 0.5 shows three
        // and progress 0 already shows the first. An empty list never reaches the division.
        const bool reached = progress >= static_cast<float>(i) / static_cast<float>(count);
        // Tested before SetActive below, so the pop and its sound happen only as a segment turns
        // on, not on every report.
        if (reached && !segment->gameObject()->ActiveSelf()) {
            PopIn(*segment);
        }
        segment->gameObject()->SetActive(reached);
    }
}

void WorldProgress::PopIn(engine::Transform& segment) {
    // Ends a pop still running from an earlier activation, which would otherwise compete with the
    // new one over the scale.
    engine::TweenManager::Current().KillTarget(static_cast<const engine::Object*>(&segment));
    segment.SetLocalScale(engine::Vector3::zero);
    engine::DoScale(segment, engine::Vector3::one, kPopInTime).SetEase(engine::Ease::OutBounce);
    if (sounds_ != nullptr && !sounds_->Events().chestProgress.empty()) {
        sounds_->Play2D(sounds_->Events().chestProgress);
    }
}

void WorldProgress::Update() {
    engine::CanvasGroup* group = canvasGroup.Get();
    if (group != nullptr && engine::Time::TimeSinceStart() > fadeOutTime_) {
        group->SetAlpha(group->Alpha() - engine::Time::DeltaTime() * kFadeOutRate);
    }
}

// Copies the camera's forward direction, keeping the display parallel to the view. It runs on
// entering the trigger only, so later camera turns are not followed.
void WorldProgress::FaceCamera() {
    const ICameraBehaviour* camera = ICameraBehaviour::Instance();
    const engine::Camera* view = camera != nullptr ? camera->Camera() : nullptr;
    if (view != nullptr) {
        transform()->SetForward(view->transform()->Forward());
    }
}

}  // namespace game
