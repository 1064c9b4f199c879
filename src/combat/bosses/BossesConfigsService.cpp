/*
 * Loads the boss level configurations by label, caches them and finds one by enemy kind or by
 * zone. Both lookups go through GetBossLevelsConfigs, which answers from the cache when it is
 * filled and otherwise runs LoadConfigs. An empty cache means not loaded yet, so a load that finds
 * nothing is tried again at the next request.
 */
#include "combat/bosses/BossesConfigsService.h"

#include <string>
#include <typeindex>

#include "assets/IAssets.h"
#include "config/records/BossLevelConfig.h"
#include "engine/core/Log.h"
#include "foundation/utils/Constants.h"
#include "foundation/utils/EnumInfo.h"

namespace game {

namespace {

// Two configurations of one zone or kind: only the first is ever found, so the data is wrong.
void WarnAboutDuplicates(const std::vector<std::string>& addresses,
                         const BossLevelConfigs& configs) {
    for (std::size_t i = 0; i < configs.size(); ++i) {
        // Each pair is compared once, the later entry against the earlier ones. Three
        // configurations of one zone give three warnings: second with first, third with first and
        // third with second.
        for (std::size_t j = 0; j < i; ++j) {
            if (configs[i] == nullptr || configs[j] == nullptr) {
                continue;
            }
            if (configs[i]->zoneName == configs[j]->zoneName ||
                configs[i]->enemyType == configs[j]->enemyType) {
                engine::log::Warning("[Bosses] " + addresses[i] + " has the zone or kind of " +
                                     addresses[j] + "; only " + addresses[j] + " is used");
            }
        }
    }
}

// A free function, so the load does not depend on the service object; the cache pointer is held by
// value for the same reason. The assets reference must still outlive the load.
engine::Task<BossLevelConfigs> LoadConfigs(IAssets& assets, std::shared_ptr<BossLevelConfigs> cache,
                                           engine::CancellationToken token) {
    const std::vector<std::string> addresses =
        co_await assets.GetAssetsAddressesAsync(Constants::Configs::BossLevelsConfigsLabel,
                                                std::type_index(typeid(BossLevelConfig)), token);
    BossLevelConfigs configs;
    std::vector<std::string> loaded;
    for (const std::string& address : addresses) {
        auto config = co_await assets.LoadAsync<const BossLevelConfig>(
            address, IAssets::kCommonCategory, token);
        if (config == nullptr) {
            engine::log::Error("[Bosses] boss configuration " + address + " did not load");
            continue;
        }
        configs.push_back(std::move(config));
        // Kept in step with configs, since the duplicate check pairs them by index. If the second
        // of three addresses fails, both lists hold the first and third.
        loaded.push_back(address);
    }
    if (configs.empty()) {
        engine::log::Warning("[Bosses] no boss configuration under the label \"" +
                             std::string(Constants::Configs::BossLevelsConfigsLabel) + "\"");
        co_return configs;
    }
    WarnAboutDuplicates(loaded, configs);
    *cache = configs;
    co_return configs;
}

// List order decides between duplicates. Null means no match, or that nothing was loaded.
template <typename Key, typename KeyOf>
std::shared_ptr<const BossLevelConfig> FindFirst(const BossLevelConfigs& configs, Key key,
                                                 KeyOf keyOf) {
    for (const auto& config : configs) {
        if (config != nullptr && keyOf(*config) == key) {
            return config;
        }
    }
    return nullptr;
}

}  // namespace

BossesConfigsService::BossesConfigsService(IAssets& assets)
    : assets_(assets), bossLevelsConfigs_(std::make_shared<BossLevelConfigs>()) {
    // The cache must already exist here, as the call reads it at once. Nobody awaits this load; it
    // only fills the cache early.
    GetBossLevelsConfigs({}).Forget();
}

engine::Task<BossLevelConfigs> BossesConfigsService::GetBossLevelsConfigs(
    engine::CancellationToken token) {
    if (!bossLevelsConfigs_->empty()) {
        // The caller gets its own list, so sorting or erasing in it leaves the cache alone; the
        // configurations themselves are shared.
        return engine::Task<BossLevelConfigs>::FromResult(*bossLevelsConfigs_);
    }
    return LoadConfigs(assets_, bossLevelsConfigs_, std::move(token));
}

engine::Task<std::shared_ptr<const BossLevelConfig>> BossesConfigsService::GetBossLevelConfig(
    EnemyType bossType, engine::CancellationToken token) {
    // The returned shared pointer keeps the configuration alive after this local list is gone.
    const BossLevelConfigs configs = co_await GetBossLevelsConfigs(std::move(token));
    co_return FindFirst(configs, bossType,
                        [](const BossLevelConfig& config) { return config.enemyType; });
}

engine::Task<std::shared_ptr<const BossLevelConfig>> BossesConfigsService::GetBossLevelConfig(
    ExpeditionZoneName zone) {
    const BossLevelConfigs configs = co_await GetBossLevelsConfigs({});
    co_return FindFirst(configs, zone,
                        [](const BossLevelConfig& config) { return config.zoneName; });
}

}  // namespace game
