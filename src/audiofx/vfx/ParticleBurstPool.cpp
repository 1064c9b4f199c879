/*
 * Binds the asset-backed base pool to one template, kTemplate: taking, returning and loading
 * forward to AbstractPoolV2, so copies are taken under the same name that LoadResources populates.
 */
#include "audiofx/vfx/ParticleBurstPool.h"

#include "audiofx/vfx/ParticleBurst.h"

namespace game {

engine::Task<ParticleBurst*> ParticleBurstPool::Take() {
    return AbstractPoolV2::Take<ParticleBurst>(std::string(kTemplate));
}

void ParticleBurstPool::Put(ParticleBurst* instance) {
    AbstractPoolV2::Put(instance);
}

void ParticleBurstPool::Put(std::vector<ParticleBurst*>& instances) {
    AbstractPoolV2::Put(instances);
}

engine::Task<void> ParticleBurstPool::LoadResources() {
    return Populate<ParticleBurst>(std::string(kTemplate));
}

}  // namespace game
