#pragma once

#include "config/balance/EnemyType.h"
#include "engine/animation/AnimationClip.h"
#include "engine/scene/Ref.h"
#include "engine/schema/References.h"
#include "engine/schema/Schema.h"

namespace engine {
class Transform;
}

namespace game {

// One zombie of a scripted encounter: when, where and as what it comes out.
struct EnemySpawnData {
    float chance = 1.0f;
    float appearDelay = 0.0f;  // seconds after the encounter starts
    engine::Ref<engine::Transform> enemySpawnPosition;
    EnemyType enemyType = EnemyType::Walker;
    engine::AssetRef<engine::AnimationClip> enemyPopOutAnimation;

    static void Describe(engine::Schema<EnemySpawnData>& s);
};

}  // namespace game
