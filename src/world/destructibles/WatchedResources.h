#pragma once

#include <functional>
#include <string_view>
#include <vector>

#include "engine/core/Event.h"
#include "engine/scene/Ref.h"

namespace engine {
class GameObject;
}  // namespace engine

namespace game {

class ResourceBehaviour;

// The resources a scene reaction watches, as its level designer listed them.
using WatchedResourceList = std::vector<engine::Ref<ResourceBehaviour>>;

// Which of a resource's two death events a reaction hears: the die event comes first.
enum class ResourceDeathEvent { Die, Death };

// A resource counts as destroyed when it is not alive; an empty list counts as all destroyed
// and unset entries are skipped.
bool AllResourcesDestroyed(const WatchedResourceList& resources);

// Subscribes `onDeath` to the event of every listed resource; each unset entry is logged,
// naming the reaction and its object, and skipped.
void SubscribeToDeaths(engine::SubscriptionBag& subscriptions, const WatchedResourceList& resources,
                       ResourceDeathEvent event, std::string_view reaction,
                       const engine::GameObject& owner, const std::function<void()>& onDeath);

// Subscribes `onInit` to the init event of every set resource: the map restores saved deaths
// only when it initialises, after the reactions' first frame.
void SubscribeToInits(engine::SubscriptionBag& subscriptions, const WatchedResourceList& resources,
                      const std::function<void()>& onInit);

}  // namespace game
