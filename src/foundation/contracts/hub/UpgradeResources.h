#pragma once

namespace game {

class ResourceBaseConfig;  // a config record; users include it

// One resource of an upgrade or repair cost, as the HUD flies it into the world.
struct UpgradeResources {
    const ResourceBaseConfig* resource = nullptr;
    int amount = 0;
};

}  // namespace game
