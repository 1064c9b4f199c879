#pragma once

#include "engine/animation/AnimationEventReceiver.h"
#include "engine/di/Injectable.h"
#include "engine/scene/Component.h"
#include "engine/schema/Schema.h"
#include "foundation/contracts/audiofx/Events.h"

namespace engine {
class SoundEventLibrary;
}

namespace game {

// Starts one music sound event; the music playing before fades out. Nothing in code starts
// it: a clip of the scene does, through its "MusicStart" event.
class Music final : public engine::Component,
                    public engine::IAnimationEventReceiver,
                    public engine::IInjectable {
public:
    static constexpr float kFadeOutOthers = 1.0f;

    SoundEventKey MusicEvent;

    static void Describe(engine::Schema<Music>& s);
    void InjectFrom(engine::IInstantiator& from) override;
    void Construct(engine::SoundEventLibrary& library);

    bool OnAnimationEvent(const engine::AnimationEvent& event) override;
    // An empty event plays nothing and leaves the music playing.
    void MusicStart();

private:
    engine::SoundEventLibrary* library_ = nullptr;
};

}  // namespace game
