/*
 * Declares the component that plays the sounds named in animation events and remembers the ones it
 * has to stop later. Awake finds the player and Construct supplies the library; after that, events
 * add records and Update and OnDisable take them away. The records are keyed by effect name, so
 * two events with the same name share one.
 */
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "engine/animation/AnimationEventReceiver.h"
#include "engine/animation/AnimationPlayer.h"
#include "engine/audio/SoundEventLibrary.h"
#include "engine/di/Injectable.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/schema/Schema.h"

namespace game {

// Sounds a model's clips call for by name, flat or at the model; some stop (fading out) when
// the model turns off, or when its animation moves on to another clip.
class AnimationSound final : public engine::Component,
                             public engine::IAnimationEventReceiver,
                             public engine::IInjectable {
public:
    enum class SoundModeTypeId : std::int32_t {
        Unknown = 0,
        TwoDimensional = 1,
        ThreeDimensional = 2
    };
    // Decides which pass ends a recorded sound: OnDisable for StopOnDisable, Update for
    // StopOnClipChanged.
    enum class SoundInterruptTypeId : std::int32_t {
        Unknown = 0,
        StopOnDisable = 1,
        StopOnClipChanged = 2
    };

    static constexpr float kStopFadeOut = 0.2f;

    // The one on the same object when not set.
    engine::Ref<engine::AnimationPlayer> animationPlayer;

    static void Describe(engine::Schema<AnimationSound>& s);
    void InjectFrom(engine::IInstantiator& from) override;
    void Construct(engine::SoundEventLibrary& library);

    bool OnAnimationEvent(const engine::AnimationEvent& event) override;
    void SoundEvent3D(const std::string& effect);
    void SoundEvent2D(const std::string& effect);
    void Sfx3DStopOnDisable(const std::string& effect);
    void Sfx2DStopOnDisable(const std::string& effect);
    void Sfx3DStopOnClipChanged(const std::string& effect);
    void Sfx2DStopOnClipChanged(const std::string& effect);

protected:
    void Awake() override;
    void Update() override;
    void OnDisable() override;

private:
    void Record(const std::string& effect, SoundModeTypeId mode, SoundInterruptTypeId interrupt,
                bool withClip);
    void Play(const std::string& effect, SoundModeTypeId mode);
    // Needs a recorded mode for the effect, and must be followed by RemoveCollected, or the next
    // pass would stop the same record again.
    void Stop(const std::string& effect);
    void RemoveCollected();

    engine::SoundEventLibrary* library_ = nullptr;
    std::map<std::string, SoundModeTypeId> soundsModes_;
    std::map<std::string, SoundInterruptTypeId> soundsInterrupts_;
    // Compared by address with the player's current clip, never dereferenced here.
    std::map<std::string, const engine::AnimationClip*> soundsAnimations_;
    // Empty between passes; a member so that its storage can be reused.
    std::vector<std::string> soundEventsReusableList_;
};

}  // namespace game
