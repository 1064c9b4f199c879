/*
 * Drives a crate model's clips, sounds and particles and tracks whether it counts as opened. Play
 * clears the opened flag and leaves it to a timed sequence to set it again and report completion,
 * while Skip kills that sequence and sets the flag itself. Clips, particles and sounds are checked
 * before use, so a model lacking some of them still goes through the same states.
 */
#include "shop/crates/CrateView.h"

#include "engine/animation/LegacyAnimation.h"
#include "engine/di/Instantiator.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/GameObject.h"
#include "engine/tween/TweenManager.h"
#include "foundation/contracts/audiofx/ISounds.h"

namespace game {

void CrateView::Describe(engine::Schema<CrateView>& s) {
    s.Field("openClip", &CrateView::openClip);
    s.Field("shakeClip", &CrateView::shakeClip);
    s.Field("idleVfx", &CrateView::idleVfx);
    s.Field("openVfx", &CrateView::openVfx);
    s.Field("animation", &CrateView::animation);
    s.Field("openSE", &CrateView::openSE);
    s.Field("shakeSE", &CrateView::shakeSE);
}

void CrateView::InjectFrom(engine::IInstantiator& instantiator) {
    instantiator.InjectMethod(*this, &CrateView::Construct);
}

void CrateView::Construct(ISounds& sounds) {
    sounds_ = &sounds;
}

void CrateView::Play(std::function<void()> onComplete) {
    isOpened_ = false;
    PlayClip(openClip);
    PlaySound(openSE);
    // Without an opening clip the interval is zero, and the completion still comes through the
    // sequence.
    const float length = openClip.Get() != nullptr ? openClip.Get()->length : 0.0F;
    // Ends an opening still running, so its callback can't fire during the new one.
    opening_.Kill();
    opening_ = engine::TweenManager::Current().CreateSequence();
    // The callback captures this, hence the link to the component's lifetime.
    opening_.AppendInterval(length)
        .AppendCallback([this, onComplete = std::move(onComplete)] {
            // Set first, so a completion that asks IsOpened already gets true.
            isOpened_ = true;
            if (onComplete) {
                onComplete();
            }
        })
        .SetUpdate(true)
        .SetLink(Watch());
}

void CrateView::Shake() {
    PlayClip(shakeClip);
    PlaySound(shakeSE);
}

void CrateView::Skip() {
    opening_.Kill();
    isOpened_ = true;
    Shake();
    if (engine::ParticleSystem* idle = idleVfx.Get()) {
        idle->gameObject()->SetActive(true);
        idle->Simulate(0.0F);
    }
    if (engine::ParticleSystem* open = openVfx.Get()) {
        open->gameObject()->SetActive(false);
    }
}

void CrateView::PlayOpenVfx() {
    for (engine::ParticleSystem* vfx : {idleVfx.Get(), openVfx.Get()}) {
        if (vfx != nullptr) {
            vfx->gameObject()->SetActive(true);
        }
    }
}

void CrateView::PlayClip(const engine::AssetRef<engine::AnimationClip>& clip) {
    engine::LegacyAnimation* player = animation.Get();
    if (player != nullptr && clip.Get() != nullptr) {
        player->Play(clip.Get()->name);
    }
}

void CrateView::PlaySound(const SoundEventKey& key) {
    if (sounds_ != nullptr && !key.empty()) {
        sounds_->Play2D(key);
    }
}

}  // namespace game
