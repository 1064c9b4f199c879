#pragma once

#include "engine/di/Declarations.h"
#include "engine/di/Injectable.h"
#include "engine/scene/Component.h"
#include "engine/schema/Schema.h"

namespace game {

class IPlayerFactory;

// Marks the scene's spawn point for the pieces that take it by injection.
class IPlayerSpawnPoint {
public:
    virtual ~IPlayerSpawnPoint() = default;
};

// Creates the scene's player when injected and keeps it hidden until it is spawned; each
// kind of scene derives its own point, which sets the scene's spawn strategy.
class PlayerSpawnPoint : public engine::Component,
                         public IPlayerSpawnPoint,
                         public engine::IInjectable {
public:
    using Contracts = engine::Contracts<IPlayerSpawnPoint>;

    static void Describe(engine::Schema<PlayerSpawnPoint>&) {}

    void InjectFrom(engine::IInstantiator& instantiator) override;
    void Construct(IPlayerFactory& playerFactory);
};

}  // namespace game
