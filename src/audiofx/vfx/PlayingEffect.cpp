/*
 * Ties one play request to one pooled copy. Start records the copy with its play count, and Stop
 * and Put both go through Release, which hands the copy back only while that count still matches.
 */
#include "audiofx/vfx/PlayingEffect.h"

#include "foundation/utils/TransformExtensions.h"

namespace game {

void PlayingEffect::Start(ParticleController& model, const engine::Vector3& position) {
    if (cancelled_) {
        return;
    }
    ParticleController* copy = model.PlayFromPool(position, ParticleAction::Disable);
    if (copy == nullptr) {
        return;
    }
    copy_ = copy;
    copyPlays_ = copy->PlayCount();
    if (!following_) {
        return;
    }
    // Read before the copy is moved; afterwards Parent() would give the followed transform and
    // Unfollow would have no way back to the pool.
    home_ = copy->transform()->Parent();
    engine::Transform* parent = follow_.Get();
    if (parent == nullptr) {
        Put();
        return;
    }
    copy->transform()->SetParent(parent);
    Extensions::ResetLocal(*copy->transform());
}

void PlayingEffect::Stop() {
    cancelled_ = true;
    if (ParticleController* copy = Release()) {
        copy->Stop();
    }
}

void PlayingEffect::Put() {
    cancelled_ = true;
    if (ParticleController* copy = Release()) {
        copy->Put();
    }
}

ParticleController* PlayingEffect::Release() {
    ParticleController* copy = copy_.Get();
    copy_ = nullptr;
    // If Start recorded 3 and the copy has since been played again, the count differs and the copy
    // is not touched, not even its parent.
    if (copy == nullptr || copy->PlayCount() != copyPlays_) {
        return nullptr;
    }
    Unfollow(*copy);
    return copy->gameObject()->ActiveSelf() ? copy : nullptr;
}

void PlayingEffect::Unfollow(ParticleController& copy) {
    if (following_) {
        copy.transform()->SetParent(home_.Get());
    }
}

}  // namespace game
