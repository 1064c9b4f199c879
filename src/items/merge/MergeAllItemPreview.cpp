/*
 * Plays one item's flight from its starting place to a given point, followed by a shake and a
 * burst. Setup resets the object and starts move, rotation and scale together; the end of the
 * scale starts the shake, and the end of the shake fires the burst and reports the index. The
 * tween handles are collected in one list, so Hide or a new Setup can stop the run at whatever
 * stage it has reached.
 */
#include "items/merge/MergeAllItemPreview.h"

#include <utility>

#include "config/records/EnemyAbilityConfigs.h"
#include "engine/random/Random.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/GameObject.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/TweenManager.h"
#include "items/merge/MergeTweens.h"
#include "items/ui/ItemPreview.h"

namespace game {

namespace {

constexpr float kMaxDelay = 0.1F;
constexpr float kMinSpeedFactor = 0.7F;
constexpr float kStartScale = 1.5F;
constexpr float kEndScale = 0.8F;

}  // namespace

void MergeAllItemPreview::Describe(engine::Schema<MergeAllItemPreview>& s) {
    s.Field("itemPreview", &MergeAllItemPreview::itemPreview);
    s.Field("explodeVFX", &MergeAllItemPreview::explodeVFX);
    s.Field("moveArgs", &MergeAllItemPreview::moveArgs);
    s.Field("rotateArgs", &MergeAllItemPreview::rotateArgs);
    s.Field("scaleArgs", &MergeAllItemPreview::scaleArgs);
}

// The position is captured before the first move, because a finished run leaves the object at its
// end point. Setup returns to this value each time.
void MergeAllItemPreview::Awake() {
    startPosition_ = transform()->LocalPosition();
    started_ = true;
}

void MergeAllItemPreview::Kill() {
    for (engine::Tween& tween : tweens_) {
        tween.Kill();
    }
    tweens_.clear();
}

void MergeAllItemPreview::Hide() {
    Kill();
    gameObject()->SetActive(false);
}

void MergeAllItemPreview::Setup(std::shared_ptr<IItem> item, int index,
                                const engine::Vector3& endPosition,
                                std::function<void(int)> onComplete) {
    using merge_tweens::Duration;
    using merge_tweens::Eased;
    using merge_tweens::Unscaled;
    // Tweens of an earlier run must stop before the transform is reset, or they would go on moving
    // it.
    Kill();
    gameObject()->SetActive(true);
    // Activation may not have run Awake yet, and without it startPosition_ would not hold the
    // object's place.
    if (!started_) {
        Awake();
    }
    engine::Transform& moving = *transform();
    moving.SetLocalPosition(startPosition_);
    moving.SetLocalRotation(engine::Quaternion::identity);
    moving.SetLocalScale({kStartScale, kStartScale, kStartScale});
    // One delay and one speed factor are drawn per piece and shared by its three tweens, so they
    // start together while different pieces drift apart.
    const float delay = engine::Random::Range(0.0F, kMaxDelay);
    const float factor = engine::Random::Range(kMinSpeedFactor, 1.0F);
    const float angle = static_cast<float>(engine::Random::Range(-20, 20));
    item_ = std::move(item);
    ItemPreview* preview = itemPreview.Get();
    if (preview != nullptr && item_ != nullptr) {
        preview->Setup(item_.get(), false, false, 1);
        preview->gameObject()->SetActive(true);
    }
    tweens_.push_back(Unscaled(
        Eased(engine::DoLocalMove(moving, endPosition, Duration(moveArgs, factor)), moveArgs)
            .SetDelay(delay),
        moving));
    tweens_.push_back(Unscaled(
        Eased(engine::DoLocalRotate(moving, {0.0F, 0.0F, angle}, Duration(rotateArgs, factor)),
              rotateArgs)
            .SetDelay(delay),
        moving));
    // The callbacks capture a plain this, so each checks the watch before touching a member.
    const auto alive = Watch();
    auto burst = [this, alive, preview, index, onComplete] {
        if (alive.Expired()) {
            return;
        }
        if (engine::ParticleSystem* vfx = explodeVFX.Get()) {
            vfx->gameObject()->SetActive(true);
            vfx->Play();
        }
        if (preview != nullptr) {
            preview->gameObject()->SetActive(false);
        }
        if (onComplete) {
            onComplete(index);
        }
    };
    auto shake = [this, alive, &moving, burst] {
        if (alive.Expired()) {
            return;
        }
        // The shake joins the same list, so Kill reaches it too.
        tweens_.push_back(Unscaled(engine::DoShakePosition(moving, 1.0F, 10.0F, 10, 90.0F, true)
                                       .SetEase(engine::Ease::OutQuad)
                                       .OnComplete(burst),
                                   moving));
    };
    // The scale tween drives the chain: the shake begins when scaling ends, whether or not the
    // move has finished. The timing in scaleArgs should therefore be changed with the move in
    // mind.
    tweens_.push_back(
        Unscaled(Eased(engine::DoScale(moving, kEndScale, Duration(scaleArgs, factor)), scaleArgs)
                     .SetDelay(delay)
                     .OnComplete(shake),
                 moving));
}

}  // namespace game
