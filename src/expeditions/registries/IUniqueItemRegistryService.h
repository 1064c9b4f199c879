#pragma once

#include <vector>

#include "engine/core/Event.h"
#include "engine/math/Vector3.h"
#include "engine/scene/Ref.h"

namespace game {

class LootUniqueItem;

// The unique items lying in the scene, in registration order. A repeated registration, or
// removing what is not there, changes nothing and raises nothing.
class IUniqueItemRegistryService {
public:
    virtual ~IUniqueItemRegistryService() = default;

    virtual const std::vector<engine::Ref<LootUniqueItem>>& UniqueItems() const = 0;
    virtual engine::Event<LootUniqueItem&>& OnUniqueItemRegistered() = 0;
    virtual engine::Event<LootUniqueItem&>& OnUniqueItemUnRegistered() = 0;
    // The closest item still in the scene; null when none is.
    virtual LootUniqueItem* GetClosestUniqueItemTo(engine::Vector3 position) = 0;
    virtual bool HasAnyUniqueItem() const = 0;
    virtual void Register(LootUniqueItem& item) = 0;
    virtual void Unregister(LootUniqueItem& item) = 0;
};

}  // namespace game
