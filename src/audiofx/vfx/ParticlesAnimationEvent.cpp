/*
 * Turns a clip's animation event into particle and message actions. OnAnimationEvent accepts one
 * function name and passes the event's text to PlayCustomEvent, which invokes each entry whose
 * name equals it. Invoke handles the particle system first and the message second, and either half
 * may be left unset.
 */
#include "audiofx/vfx/ParticlesAnimationEvent.h"

#include "engine/scene/GameObject.h"

namespace game {

void CustomAnimationEvent::Describe(engine::Schema<CustomAnimationEvent>& s) {
    s.Field("name", &CustomAnimationEvent::name);
    s.Field("particleSystem", &CustomAnimationEvent::particleSystem);
    s.Field("play", &CustomAnimationEvent::play);
    s.Field("forceStop", &CustomAnimationEvent::forceStop);
    s.Field("codeObject", &CustomAnimationEvent::codeObject);
    s.Field("methodName", &CustomAnimationEvent::methodName);
}

void CustomAnimationEvent::Invoke() const {
    if (engine::ParticleSystem* system = particleSystem.Get()) {
        // A system that is already playing is left to run on, not restarted.
        if (play && !system->IsPlaying()) {
            system->Play(true);
        } else if (!play) {
            // Emission ends here, while particles already alive live out their time.
            system->Stop(true, engine::ParticleStopBehavior::StopEmitting);
        }
        // Checked after the play choice and whatever that was, so with both flags set the system
        // ends up stopped and cleared.
        if (forceStop) {
            system->Stop(true, engine::ParticleStopBehavior::StopEmittingAndClear);
        }
    }
    // Reached without a particle system too, so an entry can serve purely to send a message.
    engine::GameObject* target = codeObject.Get();
    if (methodName.empty() || target == nullptr) {
        return;
    }
    // Named messages go to the object's event receivers; a name none handles does nothing.
    engine::AnimationEvent message;
    message.functionName = methodName;
    for (engine::IAnimationEventReceiver* receiver :
         target->GetComponents<engine::IAnimationEventReceiver>()) {
        receiver->OnAnimationEvent(message);
    }
}

void ParticlesAnimationEvent::Describe(engine::Schema<ParticlesAnimationEvent>& s) {
    s.Field("customEvents", &ParticlesAnimationEvent::customEvents);
}

void ParticlesAnimationEvent::PlayCustomEvent(const std::string& eventName) const {
    for (const CustomAnimationEvent& entry : customEvents) {
        if (entry.name == eventName) {
            entry.Invoke();
        }
    }
}

bool ParticlesAnimationEvent::OnAnimationEvent(const engine::AnimationEvent& event) {
    if (event.functionName != kPlayCustomEvent) {
        return false;
    }
    PlayCustomEvent(event.text);
    // Reports the event as handled even when no entry bears the name in its text.
    return true;
}

}  // namespace game
