#pragma once

#include <string>
#include <vector>

namespace game {

class MTRandomModule;
class ZombieNestsVisualsConfig;

// The chunk addresses of one nest level, in chain order; a slot whose pick was ignored is
// left out, so the next chunk follows the previous placed one.
struct ZombieNestChunkChain {
    std::string start;
    std::vector<std::string> middles;
    std::string end;
};

// Draws the chain from the generator in the order the level's identity depends on: start pick,
// defend-area pick, per slot a chance draw and a pick when it fails (only a pick once the
// defend area is placed), end pick. Ignored slots spend their draws all the same. Throws
// std::runtime_error naming the list when a needed pick finds it empty.
ZombieNestChunkChain DrawZombieNestChunkChain(const ZombieNestsVisualsConfig& config,
                                              int middleSlots, float defendAreaChance,
                                              MTRandomModule& mtRandom);

}  // namespace game
