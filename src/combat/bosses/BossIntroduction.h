#pragma once

#include "config/balance/EnemyType.h"
#include "engine/scene/Component.h"
#include "engine/schema/Schema.h"
#include "engine/tasks/Task.h"

namespace game {

// The arena's introduction of its boss, played when the fight's build has finished.
class BossIntroduction : public engine::Component {
public:
    static void Describe(engine::Schema<BossIntroduction>&) {}

    virtual engine::Task<void> StartIntroduction(EnemyType bossEnemyType) {
        introducedBoss_ = bossEnemyType;
        return engine::CompletedTask();
    }
    EnemyType IntroducedBoss() const { return introducedBoss_; }

private:
    EnemyType introducedBoss_{};
};

}  // namespace game
