#include "player/gameplay/PlayerSpawnPointHub.h"

#include "engine/core/Log.h"
#include "engine/di/Instantiator.h"
#include "foundation/contracts/player/IPlayerGameplayFacade.h"
#include "player/gameplay/CampHubSpawnStrategy.h"

namespace game {

void PlayerSpawnPointHub::Describe(engine::Schema<PlayerSpawnPointHub>& s) {
    s.Base<PlayerSpawnPoint>();
    s.Field("carSpawn", &PlayerSpawnPointHub::carSpawn);
    s.Field("centerSpawn", &PlayerSpawnPointHub::centerSpawn);
}

void PlayerSpawnPointHub::InjectFrom(engine::IInstantiator& instantiator) {
    PlayerSpawnPoint::InjectFrom(instantiator);
    instantiator.InjectMethod(*this, &PlayerSpawnPointHub::Construct);
}

void PlayerSpawnPointHub::Construct(IPlayerGameplayFacade& playerGameplayFacade) {
    playerGameplayFacade_ = &playerGameplayFacade;
}

void PlayerSpawnPointHub::Awake() {
    if (playerGameplayFacade_ == nullptr) {
        return;
    }
    if (!carSpawn || !centerSpawn) {
        engine::log::Error("[PlayerSpawnPointHub] carSpawn and centerSpawn must be set");
        return;
    }
    playerGameplayFacade_->Spawner().SetStrategy<CampHubSpawnStrategy>(
        engine::ExtraArgs::Of(*carSpawn, *centerSpawn));
}

}  // namespace game
