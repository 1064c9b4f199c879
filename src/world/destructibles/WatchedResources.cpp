/*
 * Helpers for scene reactions that wait on a list of resources: two subscribe a callback to their
 * deaths or inits, and one tests whether all are destroyed. Subscriptions go into the caller's
 * bag, so the caller decides how long they last.
 */
#include "world/destructibles/WatchedResources.h"

#include <algorithm>
#include <string>

#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "world/destructibles/ResourceBehaviour.h"

namespace game {

bool AllResourcesDestroyed(const WatchedResourceList& resources) {
    return std::all_of(resources.begin(), resources.end(), [](const auto& resource) {
        // An unset entry passes as destroyed, so it cannot hold a reaction back. With one dead,
        // one unset and one living resource the result is false until the last one dies.
        return resource.Get() == nullptr || !resource->Alive();
    });
}

void SubscribeToDeaths(engine::SubscriptionBag& subscriptions, const WatchedResourceList& resources,
                       ResourceDeathEvent event, std::string_view reaction,
                       const engine::GameObject& owner, const std::function<void()>& onDeath) {
    // Walks by index because the log names the position of an unset entry.
    for (std::size_t i = 0; i < resources.size(); ++i) {
        ResourceBehaviour* resource = resources[i].Get();
        if (resource == nullptr) {
            engine::log::Error("[" + std::string(reaction) + "] " + owner.Name() + ": resource " +
                               std::to_string(i) + " is not set; it is skipped");
        } else if (event == ResourceDeathEvent::Die) {
            subscriptions.Add(resource->OnDie(), onDeath);
        } else {
            // This event passes two arguments that onDeath does not take, so a lambda drops them.
            // It copies onDeath, as the reference parameter need not outlive this call.
            subscriptions.Add(resource->OnDeath(),
                              [onDeath](ActorView*, const DamageArgs&) { onDeath(); });
        }
    }
}

void SubscribeToInits(engine::SubscriptionBag& subscriptions, const WatchedResourceList& resources,
                      const std::function<void()>& onInit) {
    for (const engine::Ref<ResourceBehaviour>& resource : resources) {
        // Unset entries are passed over silently here; SubscribeToDeaths is the one that logs
        // them.
        if (ResourceBehaviour* watched = resource.Get()) {
            subscriptions.Add(watched->OnInit(), onInit);
        }
    }
}

}  // namespace game
