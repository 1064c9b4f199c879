#pragma once

#include <memory>
#include <string>
#include <vector>

#include "config/records/BattlepassConfig.h"

namespace game {

using BattlepassSeasonList = std::shared_ptr<const std::vector<BattlepassSeasonConfig>>;

// The seasons the pass runs on, read once from the configuration: holders that cannot be paid
// (a level outside the season, a guid met before, no positive count, a resource or equipment
// that did not resolve) are left out, each logged with its season and guid. A list whose
// holders can all be paid is the configuration's own (kept alive here), so nothing is copied.
struct BattlepassSeasons {
    BattlepassSeasonList timed;
    BattlepassSeasonList year;
    // Why the pass cannot run: no timed season or not twelve of the year; empty when it can.
    std::string problem;

    static BattlepassSeasons From(const std::shared_ptr<const BattlepassConfig>& config);
};

}  // namespace game
