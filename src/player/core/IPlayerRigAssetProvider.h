#pragma once

#include <string>

#include "config/records/ItemType.h"
#include "engine/tasks/Task.h"
#include "player/core/IPlayerRigStrategy.h"

namespace game {

// The rig-part templates, warmed up once at start-up and kept for the run.
class IPlayerRigAssetProvider {
public:
    virtual ~IPlayerRigAssetProvider() = default;
    virtual engine::Task<RigPartTemplate> Load(std::string rigPartReference) = 0;
    // The slot's default part; fails (out of range, naming "itemType") for a non-clothing type.
    virtual engine::Task<RigPartTemplate> LoadDefault(ItemType itemType) = 0;
    virtual engine::Task<void> Initialize() = 0;
};

}  // namespace game
