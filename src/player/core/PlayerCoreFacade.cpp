/*
 * Starts the player core, awaiting the rig assets before the skin and stats steps.
 */
#include "player/core/PlayerCoreFacade.h"

namespace game {

engine::Task<void> PlayerCoreFacade::InitializeAsync() {
    co_await rigAssetProvider_.Initialize();
    skins_.Initialize();
    stats_.Initialize();
}

}  // namespace game
