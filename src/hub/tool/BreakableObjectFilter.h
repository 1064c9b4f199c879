#pragma once

#include "engine/di/Injectable.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/schema/Schema.h"

namespace game {

class GameObjectPool;
class IWorldObjectsService;
class MapTypeProvider;

// The current map's objects that exactly one tool level breaks, one cell per look; hidden
// when that level breaks nothing new.
class BreakableObjectFilter final : public engine::Component, public engine::IInjectable {
public:
    engine::Ref<GameObjectPool> objectPool;

    static void Describe(engine::Schema<BreakableObjectFilter>& s);

    void InjectFrom(engine::IInstantiator& instantiator) override;
    void Construct(IWorldObjectsService& worldObjectsService, MapTypeProvider& mapTypeProvider);

    void Setup(int weaponLevel, bool animate);

private:
    IWorldObjectsService* worldObjectsService_ = nullptr;
    MapTypeProvider* mapTypeProvider_ = nullptr;
};

}  // namespace game
