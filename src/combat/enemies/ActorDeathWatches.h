#pragma once

#include <functional>
#include <vector>

#include "engine/core/Event.h"
#include "engine/scene/Ref.h"

namespace game {

class ActorView;
class IActorHealth;

// The death handlers a spawner keeps on the actors it spawned, one per actor, detached one by
// one or all at once.
class ActorDeathWatches {
public:
    // False when the actor has no health to watch.
    bool Watch(ActorView& actor, std::function<void(ActorView&)> onDeath);
    void Forget(const ActorView& actor);
    void Clear() { watches_.clear(); }
    bool Empty() const { return watches_.empty(); }
    std::size_t Count() const { return watches_.size(); }
    std::vector<ActorView*> Actors() const;

    static IActorHealth* HealthOf(const ActorView& actor);

private:
    struct Entry {
        engine::Ref<ActorView> actor;
        engine::ScopedSubscription death;
    };
    std::vector<Entry> watches_;
};

}  // namespace game
