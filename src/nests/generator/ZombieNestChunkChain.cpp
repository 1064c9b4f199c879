/*
 * Draws the chunk addresses of a nest level: a start, a run of middles and an end. All randomness
 * comes from the generator passed in, so adding, dropping or reordering a draw changes the level
 * that a seed gives. The middles come from a shrinking copy of the configured list, with at most
 * one defend area among them.
 */
#include "nests/generator/ZombieNestChunkChain.h"

#include <algorithm>
#include <stdexcept>

#include "config/records/ZombieNestsVisualsConfig.h"
#include "foundation/utils/MTRandomModule.h"

namespace game {
namespace {

// Treats an empty pick as a list with nothing to draw. It returns the reference it was given, so
// callers copy the result within the same statement.
const std::string& Needed(const std::string& pick, const char* listName) {
    if (pick.empty()) {
        throw std::runtime_error(std::string("Zombie nest chunk list '") + listName +
                                 "' has no chunk to pick");
    }
    return pick;
}

bool Contains(const std::vector<std::string>& list, const std::string& address) {
    return std::find(list.begin(), list.end(), address) != list.end();
}

// Rules read one way: a rule on A listing B drops A when B is already placed, but does not drop B
// after A. Only middles are passed as used, so the start chunk never counts.
bool IsIgnored(const std::vector<ChunkIgnore>& rules, const std::string& pick,
               const std::vector<std::string>& used) {
    return std::any_of(rules.begin(), rules.end(), [&](const ChunkIgnore& rule) {
        return rule.chunk == pick &&
               std::any_of(rule.ignoreInCombination.begin(), rule.ignoreInCombination.end(),
                           [&](const std::string& other) { return Contains(used, other); });
    });
}

}  // namespace

ZombieNestChunkChain DrawZombieNestChunkChain(const ZombieNestsVisualsConfig& config,
                                              int middleSlots, float defendAreaChance,
                                              MTRandomModule& mtRandom) {
    ZombieNestChunkChain chain;
    chain.start = Needed(mtRandom.RandomResult(config.startChunks), "startChunks");

    std::vector<std::string> candidates = config.middleChunks;
    // Drawn even if no slot ends up using it, to keep the draw order fixed; an empty list matters
    // only once a slot needs the pick.
    const std::string defend = mtRandom.RandomResult(config.defendAreaChunks);
    bool defendPlaced = false;
    for (int slot = 0; slot < middleSlots; ++slot) {
        std::string pick;
        if (!defendPlaced && mtRandom.Chance(defendAreaChance)) {
            // Set before the ignore check, so a defend area that gets ignored is not tried again
            // in a later slot.
            defendPlaced = true;
            pick = Needed(defend, "defendAreaChunks");
        } else {
            pick = Needed(mtRandom.RandomResult(candidates), "middleChunks");
        }
        if (IsIgnored(config.ignoreRules, pick, chain.middles)) {
            // Skips the removal below as well, so an ignored middle chunk can be drawn again.
            continue;
        }
        chain.middles.push_back(pick);
        // The last candidate stays for every further slot.
        const auto candidate = std::find(candidates.begin(), candidates.end(), pick);
        // With candidates A and B and three slots without a defend area, drawing A leaves B, which
        // then fills both remaining slots.
        if (candidates.size() >= 2 && candidate != candidates.end()) {
            candidates.erase(candidate);
        }
    }

    chain.end = Needed(mtRandom.RandomResult(config.endChunks), "endChunks");
    return chain;
}

}  // namespace game
