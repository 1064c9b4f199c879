#include "liveops/battlepass/BattlepassSeasons.h"

#include <cstddef>
#include <set>
#include <string_view>

#include "config/records/EquipmentConfigs.h"
#include "config/records/ResourceConfigs.h"
#include "engine/core/Log.h"

namespace game {
namespace {

// Empty when the reward can be paid, else what is wrong with it.
std::string RewardProblem(const BattlepassReward& reward) {
    if (reward.count <= 0) {
        return "count " + std::to_string(reward.count);
    }
    switch (reward.kind) {
        case BattlepassRewardKind::Resource:
        case BattlepassRewardKind::SpeedUpTicket:
            return reward.config.Get() == nullptr ? "unknown resource '" + reward.config.Key() + "'"
                                                  : std::string();
        case BattlepassRewardKind::Equipment:
            return reward.equipment.Get() == nullptr
                       ? "unknown equipment '" + reward.equipment.Key() + "'"
                       : std::string();
        default:
            return {};
    }
}

std::string HolderProblem(const BattlepassRewardHolder& holder, std::size_t levels,
                          const std::set<std::string_view>& seen) {
    if (holder.guid.empty()) {
        return "no guid";
    }
    if (seen.count(holder.guid) > 0) {
        return "duplicate guid";
    }
    if (holder.level < 0 || static_cast<std::size_t>(holder.level) >= levels) {
        return "level " + std::to_string(holder.level) + " outside the season";
    }
    std::string problem = RewardProblem(holder.reward);
    if (problem.empty() && holder.alternativeReward.has_value()) {
        problem = RewardProblem(*holder.alternativeReward);
        if (!problem.empty()) {
            problem = "alternative " + problem;
        }
    }
    return problem;
}

}  // namespace

BattlepassSeasonConfig CheckedSeason(const BattlepassSeasonConfig& season) {
    BattlepassSeasonConfig checked = season;
    // The guids seen are the source season's, which stay put while the copy's holders move.
    std::set<std::string_view> seen;
    for (std::size_t l = 0; l < season.levels.size(); ++l) {
        const std::vector<BattlepassRewardHolder>& holders = season.levels[l].rewards;
        std::vector<BattlepassRewardHolder>& kept = checked.levels[l].rewards;
        std::size_t keptCount = 0;
        for (std::size_t h = 0; h < holders.size(); ++h) {
            const BattlepassRewardHolder& holder = holders[h];
            const std::string problem = HolderProblem(holder, season.levels.size(), seen);
            if (!problem.empty()) {
                engine::log::Error("Battle pass season '" + season.seasonName + "' (" +
                                   season.guid + "): reward holder '" + holder.guid +
                                   "' skipped: " + problem);
                continue;
            }
            seen.insert(holder.guid);
            if (keptCount != h) {
                kept[keptCount] = std::move(kept[h]);
            }
            ++keptCount;
        }
        kept.erase(kept.begin() + static_cast<std::ptrdiff_t>(keptCount), kept.end());
    }
    return checked;
}

BattlepassSeasons BattlepassSeasons::From(const BattlepassConfig* config) {
    BattlepassSeasons seasons;
    if (config == nullptr) {
        seasons.problem = "BattlepassConfig is missing";
        return seasons;
    }
    for (const BattlepassSeasonConfig& season : config->seasons) {
        seasons.timed.push_back(CheckedSeason(season));
    }
    for (const BattlepassSeasonConfig& season : config->yearSeasons) {
        seasons.year.push_back(CheckedSeason(season));
    }
    if (seasons.timed.empty()) {
        seasons.problem = "BattlepassConfig has no seasons";
    } else if (seasons.year.size() != 12) {
        seasons.problem =
            "BattlepassConfig has " + std::to_string(seasons.year.size()) + " year seasons, not 12";
    }
    return seasons;
}

}  // namespace game
