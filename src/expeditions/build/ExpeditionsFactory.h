/*
 * Declares the factory that loads an expedition's templates and instantiates truck, ground and
 * arena from them. It holds no list of what it loaded: the category name inherited from the
 * interface ties the loads to the release in Dispose.
 */
#pragma once

#include <string>

#include "engine/di/Declarations.h"
#include "engine/di/Lifecycle.h"
#include "expeditions/build/IExpeditionsFactory.h"

namespace game {

class IAssets;

// The expedition scene's factory over the asset service, in the release category
// "ExpeditionsFactory".
class ExpeditionsFactory final : public IExpeditionsFactory, public engine::IDisposable {
public:
    using Deps = engine::Deps<IAssets>;
    using Contracts = engine::Contracts<IExpeditionsFactory, engine::IDisposable>;

    // The asset service is kept by reference and used up to Dispose, so it must outlive the
    // factory.
    explicit ExpeditionsFactory(IAssets& assets) : assets_(assets) {}

    engine::Task<ExpeditionArriveTruck*> CreateExpeditionArriveTruck() override;
    engine::Task<engine::GameObject*> CreateGround(const ExpeditionZoneConfigEditor& zone,
                                                   engine::Transform& parent) override;
    engine::Task<engine::GameObject*> CreateEncounterWorld(const BossLevelConfig& bossLevelConfig,
                                                           ExpeditionZoneName zoneName,
                                                           engine::Transform& parent) override;
    engine::Task<std::shared_ptr<const ChunkTemplate>> LoadExpeditionChunkPrefab(
        engine::AssetRef<engine::Template> reference) override;
    engine::Task<ChunkTemplates> LoadExpeditionChunksPrefabs(
        const ChunkReferences& references) override;
    void Dispose() override;

private:
    // The one place that calls the asset service to load; a load made around it would need the
    // same category to be released with the rest.
    engine::Task<std::shared_ptr<const engine::Template>> LoadTemplate(std::string key);

    IAssets& assets_;
};

}  // namespace game
