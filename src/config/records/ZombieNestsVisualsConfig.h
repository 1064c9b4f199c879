#pragma once

#include <string>
#include <vector>

#include "engine/assets/NamedAsset.h"
#include "engine/schema/Schema.h"

namespace game {

// `chunk` is not placed once any chunk of `ignoreInCombination` is among the placed middle
// chunks. Chunks are named by catalog address, as in the chunk lists.
struct ChunkIgnore {
    std::string chunk;
    std::vector<std::string> ignoreInCombination;

    static void Describe(engine::Schema<ChunkIgnore>& s);
};

// The chunk templates a nest level is chained from, by catalog address.
class ZombieNestsVisualsConfig : public engine::NamedAsset {
public:
    std::vector<std::string> startChunks;
    std::vector<std::string> middleChunks;
    std::vector<std::string> endChunks;
    std::vector<std::string> defendAreaChunks;
    std::vector<ChunkIgnore> ignoreRules;

    static void Describe(engine::Schema<ZombieNestsVisualsConfig>& s);
};

}  // namespace game
