/*
 * Plays resource effects from two sources: hit sparks from the scene's component pool, and
 * destruction effects from models parked by address. The first destruction at an address loads its
 * model in a detached task, and later ones copy it directly.
 */
#include "audiofx/vfx/ResourceVfxPlayer.h"

#include <utility>

#include "audiofx/vfx/PoolableVfx.h"
#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"

namespace game {

void ResourceVfxPlayer::PlayHitSparkAt(const engine::Vector3& position) {
    if (pool_ != nullptr && PlayPooledVfx<HitSparkVfx>(*pool_, position)) {
        return;
    }
    // The flag limits the error to one per player, however many hits follow.
    if (!sparkReported_) {
        sparkReported_ = true;
        engine::log::Error(
            "ResourceVfxPlayer: the scene has no HitSparkVfx in a VfxPool; struck "
            "resources show no spark");
    }
}

void ResourceVfxPlayer::PlayDestroyedAt(const std::string& effectAddress,
                                        const engine::Vector3& position) {
    // An address not seen before gets an empty entry here, which reads null and leads to the load;
    // after a failed load it still does, so the next death tries again.
    if (ParticleController* model = (*parked_)[effectAddress].Get()) {
        model->PlayFromPool(position, ParticleAction::Disable);
        return;
    }
    LoadAndPlay(parked_, templates_, effectAddress, position).Forget();
}

engine::Task<void> ResourceVfxPlayer::LoadAndPlay(std::shared_ptr<Parked> parked,
                                                  GeneralFactory templates,
                                                  std::string effectAddress,
                                                  engine::Vector3 position) {
    ParticleController* copy = co_await templates.Create<ParticleController>(effectAddress);
    if (copy == nullptr) {
        co_return;
    }
    engine::Ref<ParticleController>& model = (*parked)[effectAddress];
    if (model) {
        // Another death loaded it meanwhile.
        copy->gameObject()->Destroy();
    } else {
        copy->gameObject()->SetActive(false);
        model = copy;
    }
    // Outside both branches, so when two deaths load the same template, the second discards its
    // copy but still plays from the first's model.
    model->PlayFromPool(position, ParticleAction::Disable);
}

}  // namespace game
