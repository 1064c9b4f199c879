#pragma once

#include <memory>
#include <string>
#include <vector>

#include "config/records/ResourceConfigs.h"
#include "engine/di/DiContainer.h"
#include "nests/gameplay/ZombieNestBarrelsWaypointsService.h"
#include "nests/gameplay/ZombieNestGameplayProgressService.h"
#include "nests/gameplay/ZombieNestWaypointArrowService.h"
#include "persistence/records/ZombieNestsData.h"
#include "tests/nests/core/NestsCoreRig.h"
#include "tests/nests/gameplay/NestPlayDoubles.h"
#include "tests/world/destructibles/ResourceFixture.h"

namespace game::nestplay_test {

// The run's side of the barrels: the real nests core with a level-1 run, the registries, the
// marker and the arrow. A base of the fixture, so it exists before the fixture's container.
struct BarrelRun {
    BarrelRun() {
        UnfinishedNestData nest;
        nest.level = 1;
        rig.Nests().UnfinishedNest = nest;
    }

    nests_test::NestsCoreRig rig;
    NestPlayer player;
    ZombieNestGameplayProgressService progress{rig.core, player};
    NestRunRegistries run{progress};
    ToolWithDamages tool{{0, 10, 0}};  // level 1 deals 10, level 2 has no damage
    RecordingWaypoints waypoints;
    RecordingArrow arrow;
    ZombieNestBarrelsWaypointsService marker{waypoints, run.barrels};
    ZombieNestWaypointArrowService guidance{run.barrels, arrow};
};

// Barrels as the chunk templates make them: a resource of mutagen with its loot drop, over the
// real resource, loot and save services.
class BarrelFixture : protected BarrelRun, public health_test::ResourceFixture {
protected:
    static constexpr int kConfiguredHealth = 100000;
    static constexpr int kToolDamage = 10;

    BarrelFixture()
        : ResourceFixture([this](engine::DiContainer& c) {
              c.Bind<IZombieNestsGameplayServices>().FromInstance(run);
              c.Bind<IZombieNestsCoreFacade>().FromInstance(rig.core);
              c.Bind<IHarvestToolUpgrade>().FromInstance(tool);
              c.Bind<IConfigsService>().FromInstance(rig.configs.service);
          }) {
        mutagen->key = "Mutagen";
        mutagen->destroyedVfx = "Effects/MutagenBurst";
        wood->key = "Wood";
    }

    // A barrel of kind B at (0, 0, z), woken; without loot its loot reference is left empty.
    template <typename B>
    B& MakeBarrel(const std::string& guid, float z,
                  const std::vector<ResourceDropStage>& stages = {}, bool withLoot = true) {
        engine::GameObject* object = scene.GetWorld().CreateGameObject("Barrel " + guid);
        object->transform()->SetPosition({0.0F, 0.0F, z});
        B* barrel = nullptr;
        {
            auto dormant = scene.GetWorld().Dormant();
            auto* resource = object->AddComponent<ResourceBehaviour>();
            resource->Id = guid;
            resource->level = 1;
            resource->health = kConfiguredHealth;
            resource->resourceConfig = Mutagen();
            barrel = object->AddComponent<B>();
            barrel->guid = guid;
            barrel->resourceBehaviour = resource;
            if (withLoot) {
                auto* loot = object->AddComponent<ResourceLootDropBehaviour>();
                loot->resourceDropStages = stages;
                resource->lootDropBehaviour = loot;
                barrel->resourceLootDropBehaviour = loot;
            }
            container.Instantiator().InjectGameObject(*object);
        }
        return *barrel;
    }
    engine::AssetRef<ResourceConfig> Mutagen() const {
        return engine::AssetRef<ResourceConfig>("Resource Mutagen", mutagen);
    }
    engine::AssetRef<ResourceConfig> Wood() const {
        return engine::AssetRef<ResourceConfig>("Resource Wood", wood);
    }
    // Tool hits of the fixture's damage, then the death's delay.
    void Hit(ZombieNestBarrelBase& barrel, int hits) {
        for (int i = 0; i < hits; ++i) {
            Harvest(*barrel.Resource(), kToolDamage);
        }
        Frames(30);
    }

    std::shared_ptr<ResourceConfig> mutagen = std::make_shared<ResourceConfig>();
    std::shared_ptr<ResourceConfig> wood = std::make_shared<ResourceConfig>();
};

}  // namespace game::nestplay_test
