#pragma once

#include <string>
#include <vector>

#include "engine/animation/AnimationEventReceiver.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/schema/Schema.h"

namespace game {

// What one named clip event does: plays or stops a system, and sends a named message to an
// object's animation-event receivers.
struct CustomAnimationEvent {
    std::string name = "New Event";
    engine::Ref<engine::ParticleSystem> particleSystem;
    bool play = true;
    bool forceStop = false;
    engine::Ref<engine::GameObject> codeObject;
    std::string methodName;

    static void Describe(engine::Schema<CustomAnimationEvent>& s);
    void Invoke() const;
};

// Clips call "PlayCustomEvent" with an event's name; every entry of that name runs, in order.
class ParticlesAnimationEvent : public engine::Component, public engine::IAnimationEventReceiver {
public:
    static constexpr const char* kPlayCustomEvent = "PlayCustomEvent";

    std::vector<CustomAnimationEvent> customEvents;

    static void Describe(engine::Schema<ParticlesAnimationEvent>& s);

    void PlayCustomEvent(const std::string& eventName) const;
    bool OnAnimationEvent(const engine::AnimationEvent& event) override;
};

}  // namespace game
