/*
 * Builds chests and gamble chest looks from templates, and returns null when one cannot be made.
 * Both chest methods take the same path: Place loads and copies the template, CompleteChest checks
 * the copy, and the resource gets its id before the chest's Setup runs. The gamble method settles
 * the chest's type in the repository's model before that. Loading can suspend each of these
 * coroutines, so what they need afterwards is passed by value or checked again.
 */
#include "expeditions/chests/WorldChestFactory.h"

#include <string>

#include "assets/IAssets.h"
#include "config/IConfigsService.h"
#include "config/records/WorldGambleChestConfig.h"
#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Transform.h"
#include "expeditions/chests/WorldChest.h"
#include "expeditions/chests/WorldGambleChest.h"
#include "expeditions/chests/WorldGambleChestVisuals.h"
#include "foundation/utils/EnumInfo.h"
#include "persistence/records/WorldGambleChestModel.h"
#include "world/chests/IWorldChestsService.h"
#include "world/chests/IWorldGambleChestRepository.h"
#include "world/destructibles/ResourceBehaviour.h"

namespace game {
namespace {

// The chest component when the copy holds every part, else null with the copy removed.
template <typename TChest>
TChest* CompleteChest(engine::GameObject& copy, const char* key) {
    TChest* chest = copy.GetComponent<TChest>();
    // The null test has to come first, as MissingPart can only be asked of a component that
    // exists. An empty text means the copy is complete.
    const std::string missing = chest == nullptr ? "its chest component" : chest->MissingPart();
    if (!missing.empty()) {
        engine::log::Error(std::string("[WorldChestFactory] \"") + key + "\" lacks " + missing +
                           "; no chest is made");
        // The copy is already in the world at this point, so returning null alone would leave an
        // unusable chest standing there.
        copy.Destroy();
        return nullptr;
    }
    return chest;
}

}  // namespace

WorldChestFactory::WorldChestFactory(IAssets& assets, engine::World& world,
                                     IConfigsService& configs,
                                     IWorldGambleChestRepository& repository,
                                     IWorldChestsService& worldChestsService)
    : AbstractPoolV2(assets, world),
      assets_(assets),
      configs_(configs),
      repository_(repository),
      worldChestsService_(worldChestsService) {}

WorldChestFactory::~WorldChestFactory() = default;

// The loaded templates are not kept here and a failed load is not noticed; Place asks again under
// the same key and category and checks the result.
engine::Task<void> WorldChestFactory::LoadResources() {
    co_await assets_.LoadAsync<const engine::Template>(kEquipmentChest, IAssets::kCommonCategory);
    co_await assets_.LoadAsync<const engine::Template>(kGambleChest, IAssets::kCommonCategory);
}

// The key is read again after the load, so it must point to text that outlives the call; both
// callers pass static constants.
engine::Task<engine::GameObject*> WorldChestFactory::Place(const char* key,
                                                           engine::Vector3 position,
                                                           engine::Quaternion rotation) {
    const std::shared_ptr<const engine::Template> prefab =
        co_await assets_.LoadAsync<const engine::Template>(key, IAssets::kCommonCategory);
    if (prefab == nullptr) {
        engine::log::Error(std::string("[WorldChestFactory] \"") + key +
                           "\" could not be loaded; no chest is made");
        co_return nullptr;
    }
    engine::GameObject* copy = assets_.Instantiate(*prefab, position);
    if (copy != nullptr) {
        // Instantiate is given only the position, so the rotation is set on the finished copy.
        copy->transform()->SetRotation(rotation);
        engine::log::Info(std::string("[WorldChestFactory] ") + key + " at " +
                          std::to_string(static_cast<int>(position.x)) + " " +
                          std::to_string(static_cast<int>(position.z)));
    }
    co_return copy;
}

// The id is taken by value because it is used after the load, when the caller's string may be
// gone.
engine::Task<WorldChest*> WorldChestFactory::CreateWorldEquipmentChest(
    std::string id, engine::Vector3 position, engine::Quaternion rotation) {
    engine::GameObject* copy = co_await Place(kEquipmentChest, position, rotation);
    WorldChest* chest =
        copy != nullptr ? CompleteChest<WorldChest>(*copy, kEquipmentChest) : nullptr;
    if (chest == nullptr) {
        co_return nullptr;
    }
    // Dereferenced without a test because WorldChest's MissingPart has already found this
    // component on the same object.
    ResourceBehaviour& resource = *copy->GetComponent<ResourceBehaviour>();
    // Must precede Setup, which looks up the saved opening by the resource's Id.
    resource.Init(id);
    chest->Setup(resource);
    co_return chest;
}

engine::Task<WorldGambleChest*> WorldChestFactory::CreateWorldEquipmentGambleChest(
    std::string id, engine::Vector3 position, engine::Quaternion rotation,
    MTRandomModule& generator) {
    // The colour is drawn before anything loads, so the level's draws keep their order.
    WorldGambleChestModel& model = repository_.Get(id);
    // A type that is already set is kept and takes nothing from the generator. If the second of
    // three chests has its type, only the first and the third draw.
    if (model.RolledGambleChestTypeId() == WorldGambleChestTypeId::Unknown) {
        model.SetRolledChest(worldChestsService_.RollGambleChestType(generator));
    }
    engine::GameObject* copy = co_await Place(kGambleChest, position, rotation);
    WorldGambleChest* chest =
        copy != nullptr ? CompleteChest<WorldGambleChest>(*copy, kGambleChest) : nullptr;
    if (chest == nullptr) {
        co_return nullptr;
    }
    // Not tested here, so the gamble chest's MissingPart has to cover the ResourceBehaviour as
    // well.
    ResourceBehaviour& resource = *copy->GetComponent<ResourceBehaviour>();
    resource.Init(id);
    chest->Setup(id, resource);
    co_return chest;
}

engine::Task<WorldGambleChestVisuals*> WorldChestFactory::CreateGambleChestVisuals(
    WorldGambleChestTypeId typeId, engine::Vector3 localPosition, engine::Quaternion rotation,
    engine::Transform& parent) {
    // A missing config or a type without a variation ends the call quietly, before anything is
    // loaded. The variation is read again after the load for the error text, so it has to stay
    // valid until then.
    const auto config = configs_.WorldGambleChestConfig();
    const WorldGambleChestVariation* variation =
        config != nullptr ? config->GetVariation(typeId) : nullptr;
    if (variation == nullptr) {
        co_return nullptr;
    }
    // Parent is a bare reference that may dangle after the load. The Ref is taken while the parent
    // still exists, and only the Ref is used after the co_await.
    const engine::Ref<engine::Transform> under(&parent);
    const std::shared_ptr<const engine::Template> prefab =
        co_await assets_.LoadPrefabWithComponentAsync<WorldGambleChestVisuals>(
            variation->VisualsPrefab, IAssets::kCommonCategory);
    if (prefab == nullptr) {
        engine::log::Error("[WorldChestFactory] the " + EnumText(typeId) + " look \"" +
                           variation->VisualsPrefab +
                           "\" could not be loaded; the chest keeps its look");
        co_return nullptr;
    }
    if (!under) {
        co_return nullptr;  // the chest went while its look loaded
    }
    WorldGambleChestVisuals* visuals =
        assets_.Instantiate<WorldGambleChestVisuals>(*prefab, engine::Vector3::zero, under.Get());
    if (visuals == nullptr) {
        co_return nullptr;
    }
    // The offset is relative to the parent, so it is applied once the look hangs under it. Setup
    // gets the type last, when the look is in place.
    visuals->transform()->SetLocalPosition(localPosition);
    visuals->transform()->SetRotation(rotation);
    visuals->Setup(typeId);
    co_return visuals;
}

}  // namespace game
