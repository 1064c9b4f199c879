#pragma once

#include <functional>

#include "engine/animation/AnimationClip.h"
#include "engine/di/Injectable.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/schema/References.h"
#include "engine/schema/Schema.h"
#include "engine/tween/Sequence.h"
#include "foundation/contracts/audiofx/Events.h"

namespace engine {
class LegacyAnimation;
class ParticleSystem;
}  // namespace engine

namespace game {

class ISounds;

// A crate model: plays its opening clip, then counts as opened; shakes for each further item.
// The opening waits the clip's length in real time, so it also opens while the game is paused.
class CrateView : public engine::Component, public engine::IInjectable {
public:
    engine::AssetRef<engine::AnimationClip> openClip;   // optional
    engine::AssetRef<engine::AnimationClip> shakeClip;  // optional
    engine::Ref<engine::ParticleSystem> idleVfx;        // optional
    engine::Ref<engine::ParticleSystem> openVfx;        // optional
    engine::Ref<engine::LegacyAnimation> animation;     // optional
    SoundEventKey openSE;
    SoundEventKey shakeSE;

    static void Describe(engine::Schema<CrateView>& s);

    void InjectFrom(engine::IInstantiator& instantiator) override;
    void Construct(ISounds& sounds);

    // The completion runs once the opening clip has ended, unless Skip came first.
    void Play(std::function<void()> onComplete);
    void Shake();
    // Ends the opening at once without its completion.
    void Skip();
    void PlayOpenVfx();
    bool IsOpened() const { return isOpened_; }
    void SetOpened(bool opened) { isOpened_ = opened; }

private:
    void PlayClip(const engine::AssetRef<engine::AnimationClip>& clip);
    void PlaySound(const SoundEventKey& key);

    ISounds* sounds_ = nullptr;
    bool isOpened_ = true;
    engine::Sequence opening_;
};

}  // namespace game
