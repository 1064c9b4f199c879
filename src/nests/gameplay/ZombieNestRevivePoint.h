#pragma once

#include "engine/di/Injectable.h"
#include "engine/scene/Component.h"
#include "engine/schema/Schema.h"

namespace game {

class IZombieNestsGameplayServices;
class IZombieNestRevivePointsRegistry;

// A place of the level where a player who has collected mutagen comes back after a revive.
class ZombieNestRevivePoint final : public engine::Component, public engine::IInjectable {
public:
    static void Describe(engine::Schema<ZombieNestRevivePoint>&) {}

    void InjectFrom(engine::IInstantiator& from) override;
    void Construct(IZombieNestsGameplayServices& gameplay);

protected:
    void OnDestroy() override;

private:
    IZombieNestRevivePointsRegistry* registry_ = nullptr;
};

}  // namespace game
