#pragma once

#include <memory>
#include <vector>

#include "config/balance/SkinTypeId.h"
#include "config/records/ItemType.h"
#include "engine/tasks/Task.h"

namespace engine {
class Template;
}  // namespace engine

namespace game {

using RigPartTemplate = std::shared_ptr<const engine::Template>;

// Decides which rig-part templates the avatar wears.
class IPlayerRigStrategy {
public:
    virtual ~IPlayerRigStrategy() = default;
    // Every part the avatar should wear now; a part that fails to load is left out (logged).
    virtual engine::Task<std::vector<RigPartTemplate>> GetRigParts() = 0;
    // The slot's worn item changed: shows its part, the slot's default part, or ignores it.
    virtual void SetRigPart(ItemType slot) = 0;
    virtual void SetRigPart(SkinTypeId skin) = 0;
};

}  // namespace game
