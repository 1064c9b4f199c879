#pragma once

#include "engine/di/Injectable.h"
#include "engine/scene/Component.h"
#include "engine/schema/Schema.h"

namespace game {

class IZombieNestsGameplayServices;

// Where the player enters the level: it reports its position to the run when it is made, so
// with several the last one made wins. The start chunk is made at the origin and never moved.
class ZombieNestPlayerSpawnPoint final : public engine::Component, public engine::IInjectable {
public:
    static void Describe(engine::Schema<ZombieNestPlayerSpawnPoint>&) {}

    void InjectFrom(engine::IInstantiator& from) override;
    void Construct(IZombieNestsGameplayServices& gameplay);
};

}  // namespace game
