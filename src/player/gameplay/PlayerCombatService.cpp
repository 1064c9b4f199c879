/*
 * Carries out respawns, kills and enemy-target queries on the player that the core's provider
 * returns at the moment of the call. A respawn reuses the existing player object: it is healed,
 * moved to the spawner's current spot and announced through playerRespawn_, and then the
 * combat-area flag is set again for the zone. A kill is a damage request to the damage facade, not
 * a direct change to health.
 */
#include "player/gameplay/PlayerCombatService.h"

#include <limits>

#include "engine/core/Log.h"
#include "foundation/contracts/combat/IDamageFacade.h"
#include "foundation/contracts/combat/IEnemyRegistry.h"
#include "foundation/contracts/expeditions/ICurrentZone.h"
#include "foundation/contracts/hub/IHarvestToolView.h"
#include "foundation/contracts/player/IPlayerExpeditionService.h"
#include "foundation/contracts/player/IPlayerSpawnerService.h"
#include "player/behaviour/PlayerBehaviour.h"
#include "player/behaviour/PlayerHarvesting.h"
#include "player/combat/CombatWeaponView.h"
#include "player/combat/PlayerCombat.h"
#include "player/core/IPlayerCoreFacade.h"
#include "player/core/IPlayerProviderService.h"
#include "player/gameplay/CombatAreaZones.h"

namespace game {

void PlayerCombatService::RespawnPlayer() {
    PlayerBehaviour* player = playerCore_.PlayerProvider().GetPlayer();
    if (player == nullptr) {
        engine::log::Error(kNoPlayerError);
        return;
    }
    engine::CharacterController* controller = player->Movement().characterController.Get();
    // The controller is off while the position is written directly and comes back on once the
    // player stands at the new spot; a player without one is simply moved.
    if (controller != nullptr) {
        controller->SetEnabled(false);
    }
    if (auto* harvesting = player->GetPlugin<PlayerHarvesting>()) {
        if (IHarvestToolView* tool = harvesting->ToolView()) {
            tool->ResetToPlayer();
        }
    }
    if (auto* combat = player->GetPlugin<PlayerCombat>()) {
        if (CombatWeaponView* weapon = combat->WeaponView()) {
            weapon->ResetToPlayer();
        }
    }
    player->Heal(player->MaxHealth());
    player->transform()->SetPosition(spawner_.GetCurrentSpawnSpot());
    if (controller != nullptr) {
        controller->SetEnabled(true);
    }
    player->Movement().PlayIdleAnimation();
    // Raised after the heal and the move, so listeners find a restored player at the spawn spot.
    playerRespawn_.Raise();
    RefreshCombatArea();
}

bool PlayerCombatService::AnyEnemyIsTargetingPlayer() {
    PlayerBehaviour* player = playerCore_.PlayerProvider().GetPlayer();
    return player != nullptr && enemies_.AnyEnemyTargets(*player);
}

void PlayerCombatService::KillPlayer() {
    PlayerBehaviour* player = playerCore_.PlayerProvider().GetPlayer();
    if (player == nullptr) {
        engine::log::Error("[PlayerCombatService] KillPlayer without a player in the scene");
        return;
    }
    // No 32-bit health value is greater than this amount, 2147483647. The player fills both actor
    // arguments.
    damageFacade_.ApplyDamage(DamageArgs(std::numeric_limits<std::int32_t>::max(), player, player,
                                         0.0F, 0.0F, engine::Vector3::zero, nullptr,
                                         DamageType::Bullet, false, DamageSoundType::Default));
}

void PlayerCombatService::RefreshCombatArea() {
    // A respawn in the Museum clears the flag; in a zone that starts inside, it is set, which
    // PlayerExpeditionService accepts only on expedition maps.
    if (StartsOutsideCombatArea(currentZone_.CurrentZoneName())) {
        expedition_.ExitMainCombatArea();
    } else {
        expedition_.EnterMainCombatArea();
    }
}

}  // namespace game
