#pragma once

#include <memory>
#include <vector>

#include "engine/scenefile/Template.h"
#include "engine/schema/References.h"
#include "engine/tasks/Task.h"
#include "expeditions/generation/IExpeditionLocationGenerator.h"
#include "foundation/contracts/expeditions/ExpeditionZoneName.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

namespace game {

class BossLevelConfig;
class ExpeditionArriveTruck;
class ExpeditionZoneConfigEditor;

using ChunkReferences = std::vector<engine::AssetRef<engine::Template>>;

// Loads and makes what an expedition level is built of; everything it loads is released
// together when it is disposed with the scene. A load that fails is logged with its key and
// faults the returned task.
class IExpeditionsFactory {
public:
    static constexpr const char* kCategory = "ExpeditionsFactory";
    static constexpr const char* kTruckKey = "ExpeditionTruck";

    virtual ~IExpeditionsFactory() = default;

    // A new truck at the world origin, without parent; null when the template has no truck.
    virtual engine::Task<ExpeditionArriveTruck*> CreateExpeditionArriveTruck() = 0;
    // The zone's ground under the parent; null when the zone has none.
    virtual engine::Task<engine::GameObject*> CreateGround(const ExpeditionZoneConfigEditor& zone,
                                                           engine::Transform& parent) = 0;
    // The boss arena under the parent at the configuration's offset, whatever the zone.
    virtual engine::Task<engine::GameObject*> CreateEncounterWorld(
        const BossLevelConfig& bossLevelConfig, ExpeditionZoneName zoneName,
        engine::Transform& parent) = 0;
    // None (logged) when the template's root carries no ExpeditionChunk.
    virtual engine::Task<std::shared_ptr<const ChunkTemplate>> LoadExpeditionChunkPrefab(
        engine::AssetRef<engine::Template> reference) = 0;
    // One entry per reference, in reference order however the loads finish.
    virtual engine::Task<ChunkTemplates> LoadExpeditionChunksPrefabs(
        const ChunkReferences& references) = 0;
};

}  // namespace game
