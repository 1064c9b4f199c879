#pragma once

#include "engine/di/Declarations.h"
#include "nests/run/IZombieNestsGameplayServices.h"

namespace game {

class IConfigsService;
class ILightService;
class INavigationService;
class IZombieNestsChunkFactory;

// Chains the level's chunks from its seed, each entry on the previous exit, then lights the
// level and fits the path-finding grid under it.
class ZombieNestsGeneratorService final : public IZombieNestsGeneratorService {
public:
    using Deps =
        engine::Deps<IZombieNestsChunkFactory, IConfigsService, ILightService, INavigationService>;
    using Contracts = engine::Contracts<IZombieNestsGeneratorService>;

    ZombieNestsGeneratorService(IZombieNestsChunkFactory& factory, IConfigsService& configs,
                                ILightService& lights, INavigationService& navigation)
        : factory_(factory), configs_(configs), lights_(lights), navigation_(navigation) {}

    engine::Task<void> GenerateChunks(MTRandomModule& mtRandom) override;

private:
    IZombieNestsChunkFactory& factory_;
    IConfigsService& configs_;
    ILightService& lights_;
    INavigationService& navigation_;
};

}  // namespace game
