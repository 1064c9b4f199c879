/*
 * Keeps one death subscription per actor, held in a list whose entries detach their handler when
 * erased.
 */
#include "combat/enemies/ActorDeathWatches.h"

#include <algorithm>
#include <utility>

#include "combat/actors/ActorView.h"
#include "foundation/contracts/combat/IActorHealth.h"

namespace game {

IActorHealth* ActorDeathWatches::HealthOf(const ActorView& actor) {
    IActorHealth* health = nullptr;
    // The actor's own lookup goes first; the component search is only the fallback.
    if (!actor.TryGet(health)) {
        health = actor.GetComponent<IActorHealth>();
    }
    return health;
}

bool ActorDeathWatches::Watch(ActorView& actor, std::function<void(ActorView&)> onDeath) {
    IActorHealth* health = HealthOf(actor);
    if (health == nullptr) {
        return false;
    }
    // Dropping an earlier watch first keeps one entry per actor: watching the same actor twice
    // leaves one, with the newer handler.
    Forget(actor);
    engine::Ref<ActorView> ref(&actor);
    watches_.push_back(
        {ref, engine::ScopedSubscription(health->OnDeath(), [ref, onDeath = std::move(onDeath)](
                                                                ActorView*, const DamageArgs&) {
             if (ActorView* dead = ref.Get()) {
                 onDeath(*dead);
             }
         })});
    return true;
}

void ActorDeathWatches::Forget(const ActorView& actor) {
    // The cast only serves to build a comparable reference; the actor is not changed.
    const engine::Ref<ActorView> ref(const_cast<ActorView*>(&actor));
    std::erase_if(watches_, [&](const Entry& entry) { return entry.actor == ref; });
}

std::vector<ActorView*> ActorDeathWatches::Actors() const {
    std::vector<ActorView*> actors;
    for (const auto& entry : watches_) {
        // Destroyed actors are left out, so the result can be shorter than Count().
        if (ActorView* actor = entry.actor.Get()) {
            actors.push_back(actor);
        }
    }
    return actors;
}

}  // namespace game
