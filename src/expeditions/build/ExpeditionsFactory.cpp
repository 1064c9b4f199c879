/*
 * Loads templates through the asset service and makes scene objects or chunk templates of them.
 * Every load goes through LoadTemplate, which files it under one category, so that Dispose can
 * release them together. A failed load throws out of the awaiting method, while an absent template
 * comes back as null and is passed on as null.
 */
#include "expeditions/build/ExpeditionsFactory.h"

#include <exception>
#include <utility>

#include "assets/IAssets.h"
#include "config/records/BossLevelConfig.h"
#include "config/records/ExpeditionConfigs.h"
#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/tasks/WhenAll.h"
#include "expeditions/generation/ChunkTemplate.h"
#include "expeditions/scene/ExpeditionArriveTruck.h"

namespace game {

namespace {

constexpr const char* kLog = "[ExpeditionsFactory] ";

}  // namespace

// The key is taken by value because it is used again after the await, when a caller's string might
// be gone. Two outcomes differ for callers: an exception is logged and thrown on, a null template
// is logged and returned.
engine::Task<std::shared_ptr<const engine::Template>> ExpeditionsFactory::LoadTemplate(
    std::string key) {
    std::exception_ptr failure;
    std::shared_ptr<const engine::Template> prefab;
    try {
        prefab = co_await assets_.LoadAsync<const engine::Template>(key, kCategory);
    } catch (...) {
        failure = std::current_exception();
    }
    if (failure) {
        engine::log::Error(std::string(kLog) + "Failed to load " + key);
        std::rethrow_exception(failure);
    }
    if (prefab == nullptr) {
        engine::log::Error(std::string(kLog) + "No template " + key);
    }
    co_return prefab;
}

engine::Task<ExpeditionArriveTruck*> ExpeditionsFactory::CreateExpeditionArriveTruck() {
    const std::shared_ptr<const engine::Template> prefab = co_await LoadTemplate(kTruckKey);
    if (prefab == nullptr) {
        co_return nullptr;
    }
    co_return assets_.Instantiate<ExpeditionArriveTruck>(*prefab, engine::Vector3::zero,
                                                         engine::Vector3::zero, nullptr);
}

engine::Task<engine::GameObject*> ExpeditionsFactory::CreateGround(
    const ExpeditionZoneConfigEditor& zone, engine::Transform& parent) {
    // A zone without ground is a normal case, so it returns null with no load and no log entry.
    if (zone.Ground.Key().empty()) {
        co_return nullptr;
    }
    const std::shared_ptr<const engine::Template> prefab = co_await LoadTemplate(zone.Ground.Key());
    if (prefab == nullptr) {
        co_return nullptr;
    }
    co_return assets_.Instantiate(*prefab, zone.GroundPosition, zone.GroundRotation, &parent);
}

// The zone name is ignored: the arena and its offset come from the configuration alone. Both
// reference parameters are read after the load, so they must live until the task is done.
engine::Task<engine::GameObject*> ExpeditionsFactory::CreateEncounterWorld(
    const BossLevelConfig& bossLevelConfig, ExpeditionZoneName, engine::Transform& parent) {
    const std::shared_ptr<const engine::Template> prefab =
        co_await LoadTemplate(bossLevelConfig.arenaReference.Key());
    if (prefab == nullptr) {
        co_return nullptr;
    }
    co_return assets_.Instantiate(*prefab, bossLevelConfig.arenaOffset, engine::Vector3::zero,
                                  &parent);
}

// The reference is a copy, since its key is needed for the log after the await.
engine::Task<std::shared_ptr<const ChunkTemplate>> ExpeditionsFactory::LoadExpeditionChunkPrefab(
    engine::AssetRef<engine::Template> reference) {
    std::shared_ptr<const engine::Template> prefab = co_await LoadTemplate(reference.Key());
    if (prefab == nullptr) {
        co_return nullptr;
    }
    std::shared_ptr<const ChunkTemplate> chunk = ChunkTemplate::Read(std::move(prefab));
    if (chunk == nullptr) {
        engine::log::Error(std::string(kLog) + "The template " + reference.Key() +
                           " has no ExpeditionChunk on its root");
    }
    co_return chunk;
}

// Each slot keeps its reference's place: a layout must not depend on which load ends first.
engine::Task<ChunkTemplates> ExpeditionsFactory::LoadExpeditionChunksPrefabs(
    const ChunkReferences& references) {
    std::vector<engine::Task<std::shared_ptr<const ChunkTemplate>>> loads;
    loads.reserve(references.size());
    for (const engine::AssetRef<engine::Template>& reference : references) {
        // Each load gets its own copy of the reference. A chunk that cannot be read leaves null in
        // its slot, so users of the list have to expect gaps.
        loads.push_back(LoadExpeditionChunkPrefab(reference));
    }
    co_return co_await engine::WhenAll(std::move(loads));
}

// Releases the whole category at once, whichever method loaded from it.
void ExpeditionsFactory::Dispose() {
    assets_.CleanUpCategory(kCategory);
}

}  // namespace game
