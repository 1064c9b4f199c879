#pragma once

#include <memory>
#include <vector>

#include "config/balance/EnemyType.h"
#include "config/records/ItemPacks.h"
#include "engine/assets/NamedAsset.h"
#include "engine/math/Vector3.h"
#include "engine/scenefile/Template.h"
#include "foundation/contracts/expeditions/ExpeditionZoneName.h"

namespace game {

// The limited rewards one difficulty of a boss can grant. Resource packs name both their
// resource and its type id: granted ones are written by type id and read back by key.
struct BossDifficultyRewardsData {
    std::vector<ResourcePack> limitedRewardsResources;
    std::vector<EquipmentPack> limitedRewardsEquipment;

    // Aliases into this record, owned by `owner`: the resources, then the equipment.
    std::vector<std::shared_ptr<const ItemPack>> GetCombinedRewardsList(
        const std::shared_ptr<const void>& owner) const;

    static void Describe(engine::Schema<BossDifficultyRewardsData>& s);
};

// One boss fight: the zone and kind of the boss, its difficulties (entry 0 is difficulty 1)
// and the arena built for it with the player's spawn and respawn points.
class BossLevelConfig : public engine::NamedAsset {
public:
    ~BossLevelConfig() override;

    ExpeditionZoneName zoneName = ExpeditionZoneName::VacationDistrict;
    EnemyType enemyType{};
    std::vector<BossDifficultyRewardsData> difficulties;
    engine::AssetRef<engine::Template> arenaReference;
    engine::Vector3 arenaOffset = engine::Vector3::zero;
    engine::Vector3 playerSpawnPoint = engine::Vector3::zero;
    engine::Vector3 playerRespawnPoint = engine::Vector3::zero;

    int DifficultiesCount() const { return static_cast<int>(difficulties.size()); }

    static void Describe(engine::Schema<BossLevelConfig>& s);
};

}  // namespace game
