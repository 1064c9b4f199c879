#pragma once

#include <string>

#include "combat/actors/ActorComponent.h"
#include "engine/core/Event.h"
#include "engine/schema/Schema.h"

namespace engine {
class SoundEventLibrary;
}  // namespace engine

namespace game {

class ICombat;
class IActorHealth;

// An enemy's hit, death and notice sounds, played where it stands; an empty event is silent.
class ActorEnemySounds final : public ActorComponent {
public:
    std::string hitSoundEvent;
    std::string deathSoundEvent;
    std::string noticeSoundEvent;

    static void Describe(engine::Schema<ActorEnemySounds>& s);
    void InjectFrom(engine::IInstantiator& instantiator) override;
    void Construct(engine::SoundEventLibrary& sounds);

protected:
    void OnInit(ActorView& actorView) override;
    void Unsubscribe() override;

private:
    void Play(const std::string& soundEvent);

    engine::SoundEventLibrary* sounds_ = nullptr;
    engine::ScopedSubscription hit_;
    engine::ScopedSubscription death_;
    engine::ScopedSubscription notice_;
};

}  // namespace game
