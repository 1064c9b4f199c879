/*
 * Animates one pooled icon along one of four flights. Each entry point sets OnComplete, calls
 * Begin to clear what an earlier flight left behind, then builds a new tween sequence from the
 * icon's current position. Every sequence ends in Land, which runs a completion still pending and
 * deactivates the icon. The sequences are linked to the icon's watch, and OnDestroy kills the
 * running one.
 */
#include "ui/hud/ResourceCurrency.h"

#include <utility>
#include <vector>

#include "config/IConfigsService.h"
#include "config/records/DatabaseConfig.h"
#include "config/records/DecorationConfig.h"
#include "engine/random/Random.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "foundation/contracts/audiofx/ICameraBehaviour.h"
#include "foundation/contracts/audiofx/ISounds.h"
#include "ui/hud/ResourceInfoWidget.h"

namespace game {
namespace {

// Fixed length of the counter jump; the duration passed to Setup times only the scaling.
constexpr float kJumpTime = 0.6f;

// Shifts a point by up to half a unit on each axis, so icons with the same start and target take
// different paths.
engine::Vector3 RandomSpread() {
    return {engine::Random::Range(-0.5f, 0.5f), engine::Random::Range(-0.5f, 0.5f),
            engine::Random::Range(-0.5f, 0.5f)};
}

// Empties the action before calling it, so a completion runs at most once, even if the callback
// comes back here. An empty action does nothing.
void RunOnce(ResourceCurrency::Action& action) {
    if (ResourceCurrency::Action run = std::exchange(action, nullptr)) {
        run();
    }
}

}  // namespace

void ResourceCurrency::Describe(engine::Schema<ResourceCurrency>& s) {
    s.Field("resourceImage", &ResourceCurrency::resourceImage);
    s.Field("canvasGroup", &ResourceCurrency::canvasGroup);
}

void ResourceCurrency::InjectFrom(engine::IInstantiator& instantiator) {
    instantiator.InjectMethod(*this, &ResourceCurrency::Construct);
}

void ResourceCurrency::Construct(ISounds& sounds, IConfigsService& configsService) {
    sounds_ = &sounds;
    configsService_ = &configsService;
}

engine::RectTransform* ResourceCurrency::RectTransform() {
    // Looked up on first use and kept; an empty reference triggers another lookup.
    if (!rect_) {
        rect_ = GetComponent<engine::RectTransform>();
    }
    return rect_.Get();
}

void ResourceCurrency::OnDestroy() {
    floatSequence_.Kill();
}

void ResourceCurrency::Begin(const SpriteAddress& sprite) {
    floatSequence_.Kill();
    // The opening scale tweens in some flights are not part of floatSequence_, so killing the
    // sequence alone would leave them resizing a reused icon.
    engine::TweenManager::Current().KillTarget(static_cast<const engine::Object*>(transform()));
    if (engine::CanvasGroup* group = canvasGroup.Get()) {
        group->SetAlpha(1.0f);
    }
    ShowSprite(resourceImage.Get(), sprite);
}

void ResourceCurrency::Land() {
    // The completion runs before the deactivation, because deactivating hands the icon back to its
    // pool, where it may be given a new flight.
    RunOnce(OnComplete);
    gameObject()->SetActive(false);
}

void ResourceCurrency::Setup(const SpriteAddress& sprite, float duration, float targetX,
                             float targetY, float targetScale, Action onComplete,
                             const std::string& countSound) {
    OnComplete = std::move(onComplete);
    Begin(sprite);
    engine::Transform& moved = *transform();
    moved.SetLocalScale(engine::Vector3::one * (0.9f * targetScale));
    // Grows from 90% to full target scale in an eighth of the duration, overshooting slightly
    // through OutBack.
    engine::DoScale(moved, targetScale, duration / 8.0f).SetEase(engine::Ease::OutBack);
    const float power = engine::Random::Range(-0.1f, 0.1f);
    floatSequence_ = engine::TweenManager::Current().CreateSequence();
    // The shrink is placed by time and may outlast the jump: with duration 0.6 it starts at 0.5
    // and ends at 0.8, while the jump ends at 0.6. Land waits for the later of the two.
    floatSequence_
        .Append(engine::DoJump(moved, {targetX, targetY, 0.0f}, power, 1, kJumpTime)
                    .SetEase(engine::Ease::InOutSine))
        .Insert(duration / 1.2f,
                engine::DoScale(moved, 0.0f, duration * 0.5f).SetEase(engine::Ease::InBack))
        .SetLink(Watch())
        .OnComplete([this, countSound] {
            Land();
            // An icon that was never injected has no sounds and lands silently.
            if (sounds_ != nullptr) {
                PlayCountSound(countSound.empty() ? sounds_->Events().uiCount : countSound);
            }
        });
}

// Icons landing together climb a scale one note each instead of piling up.
void ResourceCurrency::PlayCountSound(const std::string& countSound) {
    if (ISoundsQueueManager* queue = sounds_->SoundsQueueManager()) {
        queue->TryEnqueueResourceSound(countSound, 5, 0.05f, 0.0f);
    } else {
        sounds_->Play2D(countSound);
    }
}

void ResourceCurrency::SetupForInventory(const SpriteAddress& sprite, float duration, float targetX,
                                         float targetY, Action onComplete) {
    OnComplete = std::move(onComplete);
    Begin(sprite);
    engine::Transform& moved = *transform();
    moved.SetLocalScale(engine::Vector3::zero);
    // With duration 0.8 the icon is full size at 0.2, starts shrinking at 0.4 and vanishes at 0.8,
    // just as the jump and the turn end.
    engine::DoScale(moved, 1.0f, duration / 4.0f);
    const float power = engine::Random::Range(-2.0f, 2.0f);
    const float angle = engine::Random::Range(-35.0f, 35.0f);
    floatSequence_ = engine::TweenManager::Current().CreateSequence();
    floatSequence_
        .Append(engine::DoJump(moved, {targetX, targetY, 0.0f}, power, 1, duration)
                    .SetEase(engine::Ease::InSine))
        .Join(engine::DoRotate(moved, {0.0f, 0.0f, angle}, duration))
        .Insert(duration * 0.5f,
                engine::DoScale(moved, 0.0f, duration * 0.5f).SetEase(engine::Ease::InBack))
        .SetLink(Watch())
        .OnComplete([this] { Land(); });
}

void ResourceCurrency::SetupUIFlight(const SpriteAddress& sprite, const engine::Vector3& target,
                                     Action onComplete) {
    OnComplete = std::move(onComplete);
    Begin(sprite);
    engine::Transform& moved = *transform();
    moved.SetLocalScale(engine::Vector3::zero);
    const engine::Vector3 start = moved.Position();
    const engine::Vector3 halfway = start + (target - start) * 0.5f + RandomSpread();
    floatSequence_ = engine::TweenManager::Current().CreateSequence();
    floatSequence_.Append(engine::DoScale(moved, 1.0f, 0.15f).SetEase(engine::Ease::OutSine))
        .Join(engine::DoPath(moved, {halfway, target}, UI_FLIGHT_PATH))
        .Insert(0.1f, engine::DoScale(moved, 0.4f, UI_FLIGHT_SHRINK).OnComplete([this] {
            // The shrink starts at 0.1 and lasts 0.3, so this runs at 0.4 while the path goes on
            // to 0.6. It leaves OnComplete empty, so Land then only deactivates the icon.
            RunOnce(OnComplete);
        }))
        .SetUpdate(true)
        .SetLink(Watch())
        .OnComplete([this] { Land(); });
}

void ResourceCurrency::Setup(const SpriteAddress& sprite, const engine::Vector3& target,
                             const std::string& /*countSound*/) {
    // This flight takes no completion, so one left from an earlier use is cleared; otherwise Land
    // would run it.
    OnComplete = nullptr;
    Begin(sprite);
    engine::Transform& moved = *transform();
    if (ICameraBehaviour* camera = ICameraBehaviour::Instance()) {
        moved.SetForward(camera->Rig().Forward());
    }
    // A missing service, database or decoration config each leads to a default-built
    // DecorationConfig, so the timings below can be read without further checks.
    const auto database = configsService_ != nullptr ? configsService_->Database() : nullptr;
    const DecorationConfig* look = database != nullptr ? database->decorationConfig.Get() : nullptr;
    const DecorationConfig defaults;
    const DecorationConfig& timing = look != nullptr ? *look : defaults;
    moved.SetLocalScale(engine::Vector3::zero);
    engine::DoScale(moved, 1.0f, 0.15f).SetEase(engine::Ease::OutSine);
    const engine::Vector3 start = moved.Position();
    // Leaving the random spread aside, a start at x = 0 and a target at x = 10 give popped at 2
    // and halfway at 6.
    const engine::Vector3 popped = start + (target - start) * 0.2f + RandomSpread();
    const engine::Vector3 halfway = popped + (target - popped) * 0.5f + RandomSpread();
    engine::Tween popOut = engine::DoMove(moved, popped, timing.resourcePopoutDuration);
    engine::Tween path = engine::DoPath(moved, {halfway, target}, timing.resourceFlyDuration);
    engine::Tween shrink = engine::DoScale(moved, 0.0f, timing.resourceFlyScaleDuration);
    floatSequence_ = engine::TweenManager::Current().CreateSequence();
    // The path waits for the pop-out to end, and the joined shrink starts together with the path.
    floatSequence_.Append(popOut.SetEase(engine::Ease::OutSine))
        .Append(path.SetEase(engine::Ease::InSine))
        .Join(shrink.SetEase(engine::Ease::InBack))
        .SetLink(Watch())
        .OnComplete([this] { Land(); });
}

}  // namespace game
