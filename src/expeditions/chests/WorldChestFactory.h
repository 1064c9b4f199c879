#pragma once

#include <string>

#include "assets/pools/AbstractPoolV2.h"
#include "engine/di/Declarations.h"
#include "world/chests/IWorldChestFactory.h"

namespace engine {
class GameObject;
class World;
}  // namespace engine

namespace game {

class IAssets;
class IConfigsService;
class IWorldChestsService;
class IWorldGambleChestRepository;

// Makes the chests of a level from their templates and the gamble chests' coloured looks. A
// template without the parts a chest needs is not made (logged, its copy removed); a look
// that cannot be made leaves the old one. Its warm-up loads both chest templates.
class WorldChestFactory final : public AbstractPoolV2, public IWorldChestFactory {
public:
    static constexpr const char* kEquipmentChest = "WorldEquipmentChest";
    static constexpr const char* kGambleChest = "WorldEquipmentGambleChest";

    using Deps = engine::Deps<IAssets, engine::World, IConfigsService, IWorldGambleChestRepository,
                              IWorldChestsService>;
    using Contracts = engine::Contracts<IWorldChestFactory, engine::IInitializable>;

    WorldChestFactory(IAssets& assets, engine::World& world, IConfigsService& configs,
                      IWorldGambleChestRepository& repository,
                      IWorldChestsService& worldChestsService);
    ~WorldChestFactory() override;

    engine::Task<WorldChest*> CreateWorldEquipmentChest(std::string id, engine::Vector3 position,
                                                        engine::Quaternion rotation) override;
    engine::Task<WorldGambleChest*> CreateWorldEquipmentGambleChest(
        std::string id, engine::Vector3 position, engine::Quaternion rotation,
        MTRandomModule& generator) override;
    engine::Task<WorldGambleChestVisuals*> CreateGambleChestVisuals(
        WorldGambleChestTypeId typeId, engine::Vector3 localPosition, engine::Quaternion rotation,
        engine::Transform& parent) override;

protected:
    std::string GetName() const override { return "WorldChestFactory"; }
    engine::Task<void> LoadResources() override;

private:
    // The template's copy at the point, or null (logged).
    engine::Task<engine::GameObject*> Place(const char* key, engine::Vector3 position,
                                            engine::Quaternion rotation);

    IAssets& assets_;
    IConfigsService& configs_;
    IWorldGambleChestRepository& repository_;
    IWorldChestsService& worldChestsService_;
};

}  // namespace game
