/*
 * Builds harvestable resources in a test scene and records what their behaviours ask of the
 * services around them. The fixture binds its recorders as the contracts' implementations, so a
 * hit given through Harvest runs the real behaviour and leaves plain strings for a test to
 * compare. MakeResource sets up and injects each object while the scene holds it dormant, and the
 * object wakes with its fields and services in place. State from an earlier visit has to be put
 * into Camp() before MakeResource is called. All resources of one test share the recorders, the
 * save service and the two clips.
 */
#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "config/balance/QualityGrade.h"
#include "config/records/ResourceConfigs.h"
#include "engine/animation/AnimationClip.h"
#include "engine/animation/AnimationPlayer.h"
#include "engine/core/Log.h"
#include "engine/render/MeshRenderer.h"
#include "foundation/contracts/audiofx/IResourceVfx.h"
#include "foundation/contracts/debug/IDiagnosisService.h"
#include "foundation/contracts/items/IItemsFactory.h"
#include "foundation/contracts/liveops/IChallengesFacade.h"
#include "foundation/contracts/player/IPlayerResourceStats.h"
#include "foundation/frame/CoroutineRunner.h"
#include "support/QuietItemsFactory.h"
#include "tests/world/MapSaves.h"
#include "tests/world/destructibles/HealthFixture.h"
#include "ui/dialogs/HarvestingDialogs.h"
#include "world/INavigationService.h"
#include "world/destructibles/ResourceBehaviour.h"
#include "world/destructibles/ResourceLootDropBehaviour.h"
#include "world/destructibles/ResourceRespawner.h"
#include "world/services/WorldObjectsSaveService.h"

namespace game::health_test {

// Both chances start at 0, so a test sees neither doubled damage nor extra drops until it raises
// one; 1.0F makes the extra drop certain.
class SetStats : public IPlayerResourceStats {
public:
    float DoubleResourceDamageChance() const override { return doubleDamage; }
    float ExtraResourcesChance() const override { return extraResources; }
    float doubleDamage = 0.0F;
    float extraResources = 0.0F;
};

// Each drop as "amount key", made at once and credited at once, or kept on its way while
// `inFlight` holds.
class RecordingItemsFactory : public test_support::QuietItemsFactory {
public:
    // The drop is recorded before it is credited, so a callback that looks at `drops` already
    // finds its own entry there.
    engine::Task<void> CreateResourceLootDrop(const ResourceLootDropRequest& request) override {
        drops.push_back(std::to_string(request.amount) + " " + request.resourceKey);
        if (inFlight) {
            // Stored even when the callback is empty, so positions in `flying` match the order of
            // the drops made while `inFlight` held. Land checks for the empty ones.
            flying.push_back(request.onCollected);
        } else if (request.onCollected) {
            request.onCollected();
        }
        return engine::CompletedTask();
    }
    // Credits the drop made `index`-th among those still flying.
    void Land(std::size_t index) {
        // The slot is emptied but not erased: the indexes of the other drops stay as they were,
        // and landing one drop twice credits it once. The callback is moved out before it runs, so
        // it may add to `flying` without disturbing the function being run. An index past the end
        // throws from at().
        auto collected = std::exchange(flying.at(index), nullptr);
        if (collected) {
            collected();
        }
    }
    std::vector<std::string> drops;
    bool inFlight = false;
    std::vector<std::function<void()>> flying;
};

// Each local rescan as "x z edge size"; whole rescans counted.
class RecordingNavigation : public INavigationService {
public:
    void RequestLocalRescan(engine::Vector3 position, float size) override {
        // The casts cut toward zero and the height is left out: position (4.9, 0, -6.5) with size
        // 2.5 is recorded as "4 -6 edge 2".
        rescans.push_back(std::to_string(static_cast<int>(position.x)) + " " +
                          std::to_string(static_cast<int>(position.z)) + " edge " +
                          std::to_string(static_cast<int>(size)));
    }
    engine::Task<void> GlobalRescan() override {
        ++globalRescans;
        return engine::CompletedTask();
    }
    void SetGraphBounds(const engine::Bounds&) override {}
    engine::NavigationSystem* AstarPath() const override { return nullptr; }
    void SetAstarPath(engine::NavigationSystem*) override {}
    std::vector<std::string> rescans;
    int globalRescans = 0;
};

// Each effect as "spark x z" or "<address> x z".
class RecordingResourceVfx : public IResourceVfx {
public:
    void PlayHitSparkAt(const engine::Vector3& at) override { played.push_back("spark" + At(at)); }
    void PlayDestroyedAt(const std::string& address, const engine::Vector3& at) override {
        played.push_back(address + At(at));
    }
    // The text starts with a space so that it can follow an address directly: (7, 0, 2) gives " 7
    // 2". It is public and static because recorders of other suites format positions with it as
    // well.
    static std::string At(const engine::Vector3& at) {
        return " " + std::to_string(static_cast<int>(at.x)) + " " +
               std::to_string(static_cast<int>(at.z));
    }
    std::vector<std::string> played;
};

// Each step as "trigger amount".
class RecordingChallenges : public IChallengesFacade {
public:
    void IncreaseTrigger(ChallengeTrigger trigger, int amount) override {
        // The trigger is written as its enum number, so expectations on `steps` depend on the
        // numeric values of ChallengeTrigger.
        steps.push_back(std::to_string(static_cast<int>(trigger)) + " " + std::to_string(amount));
    }
    std::vector<std::string> steps;
};

class QuietDiagnosis : public IDiagnosisService {
public:
    DiagnosisBlock Start(std::string_view) override { return {}; }
    void TrackLoadingTime() override {}
    void StopTracking() override {}
    engine::TimeSpan GetLoadingTime() const override { return {}; }
};

// What a template gives a resource.
struct ResourceSpec {
    // The map save finds a resource by this id, so a test with two resources must give them
    // different ids or they would share one saved state.
    std::string id = "3c1d2e4f-0000-4000-8000-000000000001";
    int level = 1;
    int health = 10;
    std::string key = "Wood";
    std::string destroyedVfx = "Effects/WoodBurst";
    ResourceDamageLevel start = ResourceDamageLevel::Healthy;
    // {{2}, {4}} makes two stages of one entry each, {{-3, 1}} one stage of two entries. With no
    // stages MakeResource adds no loot behaviour and leaves `lootDropBehaviour` unset.
    std::vector<std::vector<int>> stages = {};  // amounts of `key` per stage
    bool animated = true;
    bool respawns = false;
};

// Resources as their templates make them: three meshes, a hit and a death clip, loot stages,
// over a real routine runner and the map save service.
class ResourceFixture : public HealthFixture {
protected:
    // Tests wait with Frames(40, 0.02F), which is 0.8 s and so outlasts this clip. A length above
    // that would leave them inside the death sequence.
    static constexpr float kDeathClipSeconds = 0.5F;

    // `bind` adds the bindings of a suite built on this one.
    explicit ResourceFixture(const Binder& bind = {})
        : HealthFixture([this, bind](engine::DiContainer& c) {
              // The callback goes to the base class, which is constructed before the members
              // declared below, so a binding here hands a member over and does not call it.
              c.Bind<ICoroutineRunner>().To<CoroutineRunner>().FromInstance(
                  *scene.GetWorld().CreateGameObject("Runner")->AddComponent<CoroutineRunner>());
              c.Bind<IWorldObjectsSaveService>().To<WorldObjectsSaveService>().FromInstance(
                  saveService);
              c.Bind<INavigationService>().To<RecordingNavigation>().FromInstance(navigation);
              c.Bind<IPlayerResourceStats>().To<SetStats>().FromInstance(stats);
              c.Bind<IItemsFactory>().To<RecordingItemsFactory>().FromInstance(items);
              c.Bind<IDiagnosisService>().To<QuietDiagnosis>().FromInstance(diagnosis);
              c.Bind<IChallengesFacade>().To<RecordingChallenges>().FromInstance(challenges);
              c.Bind<IResourceVfx>().To<RecordingResourceVfx>().FromInstance(vfx);
              if (bind) {
                  bind(c);
              }
          }) {
        // Resolved again here, not stored by the callback above: the initialiser of `runner` runs
        // after the base class is built and would set a pointer stored earlier back to null. The
        // cast throws if another runner type was bound.
        runner = &dynamic_cast<CoroutineRunner&>(container.Resolve<ICoroutineRunner>());
        interstitial = scene.GetWorld()
                           .CreateGameObject("InterstitialDialog")
                           ->AddComponent<InterstitialDialog>();
        ui.Register(*interstitial);
        hitClip->length = 0.2F;
        deathClip->length = kDeathClipSeconds;
    }
    // Stops routines a test left running while the recorders and the scene still exist, since
    // members and base class are destroyed only after this body.
    ~ResourceFixture() override { engine::RoutineRunner::Current().StopAll(); }

    ResourceBehaviour& MakeResource(const ResourceSpec& spec, engine::Vector3 at = {4, 0, 6}) {
        engine::GameObject* object = scene.GetWorld().CreateGameObject("Pile " + spec.id);
        object->transform()->SetPosition(at);
        ResourceBehaviour* resource = nullptr;
        {
            // Nothing made in this block wakes until `dormant` leaves scope. Without it the
            // behaviour would wake with no id, no config and no injected services.
            auto dormant = scene.GetWorld().Dormant();
            engine::GameObject* visual = scene.GetWorld().CreateGameObject("Visual");
            visual->transform()->SetParent(object->transform());
            visual->AddComponent<engine::MeshRenderer>();
            resource = object->AddComponent<ResourceBehaviour>();
            resource->Id = spec.id;
            resource->level = spec.level;
            resource->health = spec.health;
            resource->startingResourceDamageLevel = spec.start;
            resource->healthMeshes = {"Healthy", "Damaged", "Broken"};
            resource->visualMeshObject = visual;
            auto config = std::make_shared<ResourceConfig>();
            config->key = spec.key;
            config->destroyedVfx = spec.destroyedVfx;
            resource->resourceConfig =
                engine::AssetRef<ResourceConfig>("Resource " + spec.key, config);
            if (spec.animated) {
                resource->animancer = object->AddComponent<engine::AnimationPlayer>();
                resource->hitClip.clip = engine::AssetRef<engine::AnimationClip>("Hit", hitClip);
                resource->deathClip.clip =
                    engine::AssetRef<engine::AnimationClip>("Death", deathClip);
            }
            if (!spec.stages.empty()) {
                auto* loot = object->AddComponent<ResourceLootDropBehaviour>();
                for (const std::vector<int>& amounts : spec.stages) {
                    ResourceDropStage stage;
                    for (int amount : amounts) {
                        // Each entry refers to the resource's own config, so a pile made here
                        // drops the same key it is made of.
                        stage.resourceDropInfo.push_back({amount, resource->resourceConfig});
                    }
                    loot->resourceDropStages.push_back(stage);
                }
                resource->lootDropBehaviour = loot;
            }
            if (spec.respawns) {
                object->AddComponent<ResourceRespawner>();
            }
            // Comes after the last AddComponent, so the loot behaviour and the respawner are on
            // the object when its dependencies are injected.
            container.Instantiator().InjectGameObject(*object);
        }
        return *resource;
    }

    // The resource is passed as its own first argument, so no player object is needed. The default
    // tool level 9 lies above the default resource level 1.
    void Harvest(ResourceBehaviour& resource, int damage, int toolLevel = 9) {
        resource.GetHarvestingHit(resource, HarvestingHitInfo{toolLevel, damage});
    }
    // The visible mesh's name, or "none".
    static std::string MeshOf(const ResourceBehaviour& resource) {
        const engine::Mesh* mesh = resource.ActiveMesh();
        return mesh != nullptr ? mesh->name : "none";
    }
    // Returns the saved data itself, not a copy: tests fill it before making a resource and read
    // it after a hit.
    MapSaveData& Camp() { return saves.Map(MapType::CampHub); }

    engine::LogCapture log;
    world_test::MapSaves saves;
    // Built over `saves`, which therefore has to stay declared before it.
    WorldObjectsSaveService saveService{saves};
    RecordingNavigation navigation;
    SetStats stats;
    RecordingItemsFactory items;
    QuietDiagnosis diagnosis;
    RecordingChallenges challenges;
    RecordingResourceVfx vfx;
    CoroutineRunner* runner = nullptr;
    InterstitialDialog* interstitial = nullptr;
    // One clip object serves all resources of a test, so a length changed in a test changes for
    // each of them.
    std::shared_ptr<engine::AnimationClip> hitClip = std::make_shared<engine::AnimationClip>();
    std::shared_ptr<engine::AnimationClip> deathClip = std::make_shared<engine::AnimationClip>();
};

}  // namespace game::health_test
