/*
 * Implements the rig: configuration is loaded on construction, while the service is made only when
 * a test calls Start, leaving room to set the clock or the tool level first. The free functions
 * build small seasons, rewards and holders for tests that do not want the shipped ones.
 */
#include "tests/liveops/battlepass/BattlepassRig.h"

#include <stdexcept>

#include "engine/tasks/Task.h"

namespace game::battlepass_test {

IChallengeRewardService& ClaimedChallenges::Rewards() {
    throw std::logic_error("the battle pass reads no challenge rewards");
}

BattlepassRig::BattlepassRig(const std::filesystem::path& data) : configs(data) {
    configs.service.Load();
}

BattlepassService& BattlepassRig::Start() {
    // A second call destroys the earlier service, so references taken from it become invalid. The
    // returned task is dropped without waiting.
    service.emplace(saves, challenges, configs.service, inventory, tool, time, localization,
                    rewards, shop, analytics);
    (void)service->InitializeAsync();
    return *service;
}

void BattlepassRig::At(int year, int month, int day, int hour) {
    // The result is dereferenced without a check, so the parts must form a real date.
    time.now = *engine::DateTime::FromParts(year, month, day, hour);
}

BattlepassSeasonConfig SeasonOf(const std::string& guid, int days, int levels) {
    BattlepassSeasonConfig season;
    season.guid = guid;
    season.seasonName = guid;
    season.daysInSeason = days;
    // `levels` must not be negative, because the cast would turn it into a huge size.
    season.levels.resize(static_cast<std::size_t>(levels));
    return season;
}

BattlepassReward ResourceReward(ConfigsService& configs, const std::string& key, int count) {
    BattlepassReward reward;
    reward.kind = BattlepassRewardKind::Resource;
    reward.count = count;
    reward.config =
        engine::AssetRef<ResourceBaseConfig>("Resource " + key, configs.GetResourceBaseConfig(key));
    return reward;
}

BattlepassRewardHolder HolderOf(const std::string& guid, BattlepassType type, int level,
                                BattlepassReward reward) {
    BattlepassRewardHolder holder;
    holder.guid = guid;
    holder.type = type;
    holder.level = level;
    holder.reward = std::move(reward);
    return holder;
}

}  // namespace game::battlepass_test
