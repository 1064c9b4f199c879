/*
 * Hands out enemy-count trackers on request; the container supplies the configuration and scene
 * services, while the zones queries come from the caller and so are not among the deps.
 */
#pragma once

#include <memory>

#include "combat/enemies/IEnemyExpeditionTrackerFactory.h"
#include "engine/di/Declarations.h"

namespace game {

class IConfigsService;
class ISceneService;

// Makes the zones facade's tracker over the remote caps, counting per scene.
class EnemyExpeditionTrackerFactory final : public IEnemyExpeditionTrackerFactory {
public:
    using Deps = engine::Deps<IConfigsService, ISceneService>;
    using Contracts = engine::Contracts<IEnemyExpeditionTrackerFactory>;

    EnemyExpeditionTrackerFactory(IConfigsService& configsService, ISceneService& sceneService)
        : configsService_(configsService), sceneService_(sceneService) {}

    // The tracker keeps `zones` by reference, so `zones` must outlive it.
    std::unique_ptr<IEnemyExpeditionTrackerService> Create(IZonesQueries& zones) override;

private:
    IConfigsService& configsService_;
    ISceneService& sceneService_;
};

}  // namespace game
