/*
 * Declares the service that restores or kills the current player and reports whether enemies
 * target that player. It stores no player pointer: each operation looks the player up again and
 * handles a missing one itself. RespawnPlayer raises the event that other code can subscribe to.
 */
#pragma once

#include "engine/core/Event.h"
#include "engine/di/Declarations.h"
#include "foundation/contracts/player/IPlayerCombatService.h"

namespace game {

class ICurrentZone;
class IDamageFacade;
class IEnemyRegistry;
class IPlayerCoreFacade;
class IPlayerExpeditionService;
class IPlayerSpawnerService;

// Respawns and kills the scene's player and tells the scene pieces that reset on a respawn.
class PlayerCombatService final : public IPlayerCombatService {
public:
    static constexpr const char* kNoPlayerError =
        "[PlayerCombatService] RespawnPlayer without a player in the scene";

    using Deps = engine::Deps<IPlayerCoreFacade, IPlayerExpeditionService, IPlayerSpawnerService,
                              ICurrentZone, IDamageFacade, IEnemyRegistry>;
    using Contracts = engine::Contracts<IPlayerCombatService>;

    PlayerCombatService(IPlayerCoreFacade& playerCore, IPlayerExpeditionService& expedition,
                        IPlayerSpawnerService& spawner, ICurrentZone& currentZone,
                        IDamageFacade& damageFacade, IEnemyRegistry& enemies)
        : playerCore_(playerCore),
          expedition_(expedition),
          spawner_(spawner),
          currentZone_(currentZone),
          damageFacade_(damageFacade),
          enemies_(enemies) {}

    // A live registered enemy has the scene's player as its combat target.
    bool AnyEnemyIsTargetingPlayer() override;
    // Refers to the service's own member, so the reference is valid only while the service lives.
    engine::Event<>& OnPlayerRespawn() override { return playerRespawn_; }
    // Without a player this logs kNoPlayerError and raises no event.
    void RespawnPlayer() override;
    void KillPlayer() override;

private:
    // Puts the main-combat-area flag back to the zone's starting value, as the player is at the
    // spawn spot again.
    void RefreshCombatArea();

    IPlayerCoreFacade& playerCore_;
    IPlayerExpeditionService& expedition_;
    IPlayerSpawnerService& spawner_;
    ICurrentZone& currentZone_;
    IDamageFacade& damageFacade_;
    IEnemyRegistry& enemies_;
    engine::Event<> playerRespawn_;
};

}  // namespace game
