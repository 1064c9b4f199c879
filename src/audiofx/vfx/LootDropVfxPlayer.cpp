#include "audiofx/vfx/LootDropVfxPlayer.h"

#include <string>

#include "audiofx/vfx/PoolableVfx.h"
#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"

namespace game {

void LootDropVfxPlayer::PlayAt(const engine::Vector3& position) {
    if (pool_ == nullptr) {
        ReportMissing("has no VfxPool");
        return;
    }
    // The burst plays as a copy from the effect pool, so the pooled element is free again at
    // once; left active, every pick-up would copy it anew.
    if (!PlayPooledVfx<LootDropVfx>(*pool_, position)) {
        ReportMissing("has no LootDropVfx in its VfxPool");
    }
}

void LootDropVfxPlayer::ReportMissing(const char* what) {
    if (!reported_) {
        reported_ = true;
        engine::log::Error(std::string("LootDropVfxPlayer: the scene ") + what +
                           "; loot pick-ups show no puff");
    }
}

}  // namespace game
