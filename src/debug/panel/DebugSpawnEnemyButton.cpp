/*
 * Turns a click into one enemy near the player. The facade comes in by injection; the click reads
 * the player's transform, draws a scatter point and passes both through the static SpawnPosition,
 * which keeps the arithmetic free of the scene.
 */
#include "debug/panel/DebugSpawnEnemyButton.h"

#if ASHCAMP_DEBUG_TOOLS

#include "combat/enemies/IEnemyFacade.h"
#include "engine/di/Instantiator.h"
#include "engine/random/Random.h"
#include "engine/scene/Transform.h"
#include "engine/schema/Schema.h"
#include "player/behaviour/PlayerBehaviour.h"

namespace game::debugpanel {

void DebugSpawnEnemyButton::Describe(engine::Schema<DebugSpawnEnemyButton>& s) {
    s.Base<Button>();
    s.Field("enemyType", &DebugSpawnEnemyButton::enemyType);
}

// The scatter is flat, so its second component goes to z, and height follows forward alone. A
// player at (0, 0, 0) facing (0, 0, 1) with scatter (0.5, -1) gives (1, 0, 8).
engine::Vector3 DebugSpawnEnemyButton::SpawnPosition(const engine::Vector3& player,
                                                     const engine::Vector3& forward,
                                                     engine::Vector2 scatter) {
    return {player.x + kAhead * forward.x + kScatter * scatter.x, player.y + kAhead * forward.y,
            player.z + kAhead * forward.z + kScatter * scatter.y};
}

void DebugSpawnEnemyButton::InjectFrom(engine::IInstantiator& instantiator) {
    Button::InjectFrom(instantiator);
    instantiator.InjectMethod(*this, &DebugSpawnEnemyButton::Construct);
}

void DebugSpawnEnemyButton::Construct(IEnemyFacade& enemyFacade) {
    enemyFacade_ = &enemyFacade;
}

void DebugSpawnEnemyButton::ClickPerformed() {
    PlayerBehaviour* player = PlayerBehaviour::Instance();
    // Before injection, or with no player, a click does nothing.
    if (player == nullptr || enemyFacade_ == nullptr) {
        return;
    }
    const engine::Transform& at = *player->transform();
    const engine::Vector3 position =
        SpawnPosition(at.Position(), at.Forward(), engine::Random::InsideUnitCircle());
    enemyFacade_->Spawning()
        .SpawnEnemy(enemyType, position, enemyFacade_->GlobalLevel(), {})
        .Forget();
}

}  // namespace game::debugpanel

#endif
