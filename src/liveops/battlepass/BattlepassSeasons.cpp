/*
 * Checks the configured seasons before use and gives out lists whose reward holders passed the
 * checks. From runs both lists through Checked, which logs a problem for each bad holder, then
 * either shares the config's own vector or builds a filtered copy. Problem texts form one flat
 * list per season, and the filter relies on walking the holders in the same order as the check. A
 * missing config or an unexpected season count is reported in the problem field, with both lists
 * still set.
 */
#include "liveops/battlepass/BattlepassSeasons.h"

#include <algorithm>
#include <cstddef>
#include <string_view>

#include "config/records/EquipmentConfigs.h"
#include "config/records/ResourceConfigs.h"
#include "engine/core/Log.h"

namespace game {
namespace {

// The guids of the holders kept so far, sorted: a season has about a hundred, so a flat list
// beats a tree of nodes.
class SeenGuids {
public:
    // Stores views, not copies, so the season's guid strings must stay in place while this object
    // is in use.
    explicit SeenGuids(std::size_t capacity) { guids_.reserve(capacity); }

    bool Contains(std::string_view guid) const {
        return std::binary_search(guids_.begin(), guids_.end(), guid);
    }
    void Add(std::string_view guid) {
        // Inserting at the lower bound keeps the list sorted, which the binary search in Contains
        // relies on.
        guids_.insert(std::lower_bound(guids_.begin(), guids_.end(), guid), guid);
    }

private:
    std::vector<std::string_view> guids_;
};

// Empty when the reward can be paid, else what is wrong with it.
std::string RewardProblem(const BattlepassReward& reward) {
    // Checked ahead of the kind, so even a reward of kind None needs a positive count.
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
                          const SeenGuids& seen) {
    if (holder.guid.empty()) {
        return "no guid";
    }
    if (seen.Contains(holder.guid)) {
        return "duplicate guid";
    }
    // Valid levels run from 0 to levels - 1: in a season of 50 levels, 49 passes and 50 is
    // refused.
    if (holder.level < 0 || static_cast<std::size_t>(holder.level) >= levels) {
        return "level " + std::to_string(holder.level) + " outside the season";
    }
    std::string problem = RewardProblem(holder.reward);
    // Which of the two rewards is paid is decided at claim time, so a problem in either one drops
    // the whole holder.
    if (problem.empty() && holder.alternativeReward.has_value()) {
        problem = RewardProblem(*holder.alternativeReward);
        if (!problem.empty()) {
            problem = "alternative " + problem;
        }
    }
    return problem;
}

// Each holder's problem in level, then holder order (empty for one that can be paid); every
// problem is logged.
std::vector<std::string> LoggedProblems(const BattlepassSeasonConfig& season) {
    std::size_t holders = 0;
    for (const BattlepassLevel& level : season.levels) {
        holders += level.rewards.size();
    }
    std::vector<std::string> problems;
    problems.reserve(holders);
    SeenGuids seen(holders);
    for (const BattlepassLevel& level : season.levels) {
        for (const BattlepassRewardHolder& holder : level.rewards) {
            std::string problem = HolderProblem(holder, season.levels.size(), seen);
            if (problem.empty()) {
                // Only accepted holders are remembered, so a guid first met on a bad holder can
                // still be used by a later good one. Among good holders the first keeps the guid
                // and repeats are dropped. The list is new for each season, so a guid shared by
                // two seasons is not noticed.
                seen.Add(holder.guid);
            } else {
                engine::log::Error("Battle pass season '" + season.seasonName + "' (" +
                                   season.guid + "): reward holder '" + holder.guid +
                                   "' skipped: " + problem);
            }
            // Good holders add an empty text too, because Without finds a holder's entry by
            // position.
            problems.push_back(std::move(problem));
        }
    }
    return problems;
}

bool AllPayable(const std::vector<std::string>& problems) {
    return std::all_of(problems.begin(), problems.end(),
                       [](const std::string& problem) { return problem.empty(); });
}

// A copy of the season without the holders that have a problem.
BattlepassSeasonConfig Without(const BattlepassSeasonConfig& season,
                               const std::vector<std::string>& problems) {
    BattlepassSeasonConfig kept = season;
    // Runs on across the levels without a reset: with levels of 3 and 2 holders, the first uses
    // entries 0 to 2 and the second 3 and 4.
    std::size_t at = 0;
    // A level stays in the list even when it loses its last holder, so the level numbers in the
    // remaining holders keep their meaning.
    for (BattlepassLevel& level : kept.levels) {
        std::vector<BattlepassRewardHolder>& holders = level.rewards;
        std::size_t keptCount = 0;
        for (std::size_t h = 0; h < holders.size(); ++h, ++at) {
            if (!problems[at].empty()) {
                continue;
            }
            // Kept holders move down over dropped ones: if the second of three is bad, the third
            // moves to index 1 and the tail from index 2 is erased. The test avoids moving a
            // holder onto itself.
            if (keptCount != h) {
                holders[keptCount] = std::move(holders[h]);
            }
            ++keptCount;
        }
        holders.erase(holders.begin() + static_cast<std::ptrdiff_t>(keptCount), holders.end());
    }
    return kept;
}

BattlepassSeasonList Checked(const std::shared_ptr<const BattlepassConfig>& config,
                             const std::vector<BattlepassSeasonConfig>& seasons) {
    std::vector<std::vector<std::string>> problems;
    problems.reserve(seasons.size());
    bool payable = true;
    for (const BattlepassSeasonConfig& season : seasons) {
        // Runs for each season even after a bad one was found, so one load logs the problems of
        // the whole list.
        problems.push_back(LoggedProblems(season));
        payable = payable && AllPayable(problems.back());
    }
    if (payable) {
        // This shared pointer points at the vector inside the config but shares ownership of the
        // config itself, so the list keeps the config alive without copying it. That requires
        // seasons to be a member of config.
        return BattlepassSeasonList(config, &seasons);
    }
    auto checked = std::make_shared<std::vector<BattlepassSeasonConfig>>();
    checked->reserve(seasons.size());
    for (std::size_t s = 0; s < seasons.size(); ++s) {
        // One bad holder makes the whole list a copy, good seasons included; the config itself is
        // never changed.
        checked->push_back(Without(seasons[s], problems[s]));
    }
    return checked;
}

}  // namespace

BattlepassSeasons BattlepassSeasons::From(const std::shared_ptr<const BattlepassConfig>& config) {
    BattlepassSeasons seasons;
    if (config == nullptr) {
        // Both lists share one empty vector, so callers can read them without a null check even
        // when the config is missing.
        seasons.timed = std::make_shared<const std::vector<BattlepassSeasonConfig>>();
        seasons.year = seasons.timed;
        seasons.problem = "BattlepassConfig is missing";
        return seasons;
    }
    seasons.timed = Checked(config, config->seasons);
    seasons.year = Checked(config, config->yearSeasons);
    // Only one problem is kept, so an empty timed list is reported ahead of a wrong number of year
    // seasons. Holders dropped by Checked appear in the log and not here.
    if (seasons.timed->empty()) {
        seasons.problem = "BattlepassConfig has no seasons";
    } else if (seasons.year->size() != 12) {
        seasons.problem = "BattlepassConfig has " + std::to_string(seasons.year->size()) +
                          " year seasons, not 12";
    }
    return seasons;
}

}  // namespace game
