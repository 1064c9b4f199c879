/*
 * Serves boss configurations from memory through the asset interface, and builds the rig and
 * records that boss tests run on. Configurations go in through Add; a label listing then gives
 * their addresses, and a load by address returns a task that is already finished.
 */
#include "tests/combat/bosses/BossRig.h"

namespace boss_test {

BossAssets::~BossAssets() = default;

engine::Task<engine::LoadedAsset> BossAssets::LoadUntypedAsync(std::string key, std::string,
                                                               engine::CancellationToken) {
    const auto found = configs.find(key);
    if (found == configs.end()) {
        // An address that was not added is answered by the base double.
        return NoAssets::LoadUntypedAsync(key, {}, {});
    }
    engine::LoadedAsset asset;
    asset.object = std::const_pointer_cast<game::BossLevelConfig>(found->second);
    asset.type = typeid(game::BossLevelConfig);
    asset.address = key;
    return engine::Task<engine::LoadedAsset>::FromResult(asset);
}

std::vector<std::string> BossAssets::GetAssetsAddresses(std::string_view label,
                                                        std::optional<std::type_index>) {
    ++loads;
    return label == "boss_config" ? order : std::vector<std::string>{};
}

void BossAssets::Add(std::string address, std::shared_ptr<game::BossLevelConfig> config) {
    // The address is copied here before the next statement moves it. Adding it twice lists it
    // twice, while the map keeps the later configuration.
    order.push_back(address);
    configs[std::move(address)] = std::move(config);
}

BossRig::BossRig() {
    configs.service.Load();
}

BossRig::~BossRig() {
    // This body runs before the members are destroyed, so the scheduler is reset while the
    // services still exist.
    engine::TaskScheduler::Current().Reset();
}

game::ResourcePack BossRig::Resource(const std::string& key, int amount) {
    game::ResourcePack pack;
    // The key must name a loaded resource, since its record is read below.
    auto config = configs.service.GetResourceBaseConfig(key);
    pack.resource = engine::AssetRef<game::ResourceBaseConfig>("Resource " + key, config);
    pack.resourceType = config->resourceType;
    pack.amount = amount;
    return pack;
}

game::ExpeditionsSaveData& BossRig::Expeditions() {
    return *saves.LoadData<game::ExpeditionsSaveData>();
}

std::shared_ptr<game::BossLevelConfig> Boss(
    game::ExpeditionZoneName zone, game::EnemyType kind,
    std::vector<game::BossDifficultyRewardsData> difficulties) {
    auto config = std::make_shared<game::BossLevelConfig>();
    config->zoneName = zone;
    config->enemyType = kind;
    config->difficulties = std::move(difficulties);
    return config;
}

}  // namespace boss_test
