/*
 * Binds the chunk lists from which a nest level is chained, together with the rules that keep
 * certain chunks apart.
 */
#include "config/records/ZombieNestsVisualsConfig.h"

namespace game {

void ChunkIgnore::Describe(engine::Schema<ChunkIgnore>& s) {
    // The rule works one way: it bars this chunk when a listed one is placed, not the reverse.
    s.Field("chunk", &ChunkIgnore::chunk);
    s.Field("ignoreInCombination", &ChunkIgnore::ignoreInCombination);
}

void ZombieNestsVisualsConfig::Describe(engine::Schema<ZombieNestsVisualsConfig>& s) {
    using R = ZombieNestsVisualsConfig;
    s.Base<engine::NamedAsset>();
    s.Field("startChunks", &R::startChunks);
    s.Field("middleChunks", &R::middleChunks);
    s.Field("endChunks", &R::endChunks);
    s.Field("defendAreaChunks", &R::defendAreaChunks);
    s.Field("ignoreRules", &R::ignoreRules);
}

}  // namespace game
