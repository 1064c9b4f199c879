#pragma once

#include "foundation/utils/DebugToolsBuild.h"

#if ASHCAMP_DEBUG_TOOLS

#include "config/balance/EnemyType.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "ui/core/Button.h"

namespace engine {
template <typename T>
class Schema;
}  // namespace engine

namespace game {
class IEnemyFacade;
}  // namespace game

namespace game::debugpanel {

// Spawns one enemy of its kind ten units ahead of the player, scattered by up to two units on
// the ground, at the current global enemy level. It raises no click of its own.
class DebugSpawnEnemyButton : public Button {
public:
    static constexpr float kAhead = 10.0F;
    static constexpr float kScatter = 2.0F;

    EnemyType enemyType = EnemyType::Walker;  // set in the template

    static void Describe(engine::Schema<DebugSpawnEnemyButton>& s);
    // `scatter` is a point inside the unit circle.
    static engine::Vector3 SpawnPosition(const engine::Vector3& player,
                                         const engine::Vector3& forward, engine::Vector2 scatter);

    void InjectFrom(engine::IInstantiator& instantiator) override;
    void Construct(IEnemyFacade& enemyFacade);
    void ClickPerformed() override;

private:
    IEnemyFacade* enemyFacade_ = nullptr;
};

}  // namespace game::debugpanel

#endif
