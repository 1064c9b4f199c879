#pragma once

#include "combat/actors/ActorEnemy.h"
#include "combat/enemies/IEnemyFacade.h"
#include "combat/enemies/IEnemyServices.h"
#include "flow/composition/GameSession.h"

namespace game::session_test {

// A level 1 walker taken from the running game's pool at `at`, waiting up to two seconds of
// frames; null when the take did not complete or placed nothing.
inline ActorEnemy* TakeWalker(GameSession& session, IEnemyFacade& enemies,
                              const engine::Vector3& at) {
    constexpr float kFrame = 1.0F / 60.0F;
    engine::Task<ActorEnemy*> take = enemies.Pool().TakeEnemy(EnemyType::Walker, 1, at, {});
    if (!session.RunUntil([&] { return take.IsCompleted(); }, 120, kFrame)) {
        return nullptr;
    }
    return take.Result();
}

}  // namespace game::session_test
