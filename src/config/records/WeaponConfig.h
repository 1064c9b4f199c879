#pragma once

#include <memory>
#include <string>
#include <vector>

#include "config/records/BaseScriptableObject.h"
#include "config/records/ResourcePack.h"
#include "config/records/SpriteAddress.h"
#include "engine/assets/NamedAsset.h"

namespace game {

// An upgrade cost entry.
struct UpgradeResources {
    engine::AssetRef<ResourceBaseConfig> resource;
    int amount = 0;

    static void Describe(engine::Schema<UpgradeResources>& s);
};

// One level of the harvest tool.
struct WeaponUpgradeConfig {
    std::vector<UpgradeResources> upgradeResources;
    int damage = 0;
    int toolUpgradeDuration = 0;  // seconds
    std::string model;            // template address
    SpriteAddress weaponSprite;

    static void Describe(engine::Schema<WeaponUpgradeConfig>& s);
};

// The harvest tool's levels.
class WeaponConfig : public BaseScriptableObject {
public:
    ~WeaponConfig() override;

    std::vector<WeaponUpgradeConfig> levels;

    // A copy whose levels are copies, so changing it leaves this config as it is.
    std::shared_ptr<WeaponConfig> Clone() const { return std::make_shared<WeaponConfig>(*this); }
    // The entry of a tool level: levels 0 and 1 both read entry 1; none past the end.
    const WeaponUpgradeConfig* GetUpgradeConfig(int level) const {
        const auto index = static_cast<std::size_t>(level < 1 ? 1 : level);
        return index < levels.size() ? &levels[index] : nullptr;
    }

    static void Describe(engine::Schema<WeaponConfig>& s);
};

}  // namespace game
