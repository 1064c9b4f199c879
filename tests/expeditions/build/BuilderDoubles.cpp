/*
 * Holds the longer bodies of the builder's test doubles. Calls that matter to the order of a build
 * write an entry to the shared journal, and the asynchronous ones answer with tasks that are
 * already completed. The generator and the factory also create real objects in the test's world,
 * so that later build steps find chest markers and a truck.
 */
#include "tests/expeditions/build/BuilderDoubles.h"

namespace build_test {

// Being defined out of line, the destructor gives the class a non-inline virtual function and so,
// on common ABIs, a single home for its vtable.
JournalGenerator::~JournalGenerator() = default;

void JournalGenerator::Generate(std::uint32_t seed, const ChunkTemplates& primary,
                                const ChunkTemplates& special, const ChunkTemplates& secondary,
                                const ChunkTemplates& oneByOne, bool cleanUpExisting) {
    // The four sizes are joined without separators, so lists of 2, 0, 1 and 1 templates read
    // "2011". This stays unambiguous while each list has fewer than ten entries.
    journal_.Add("generate seed " + std::to_string(seed) + " lists " +
                 std::to_string(primary.size()) + std::to_string(special.size()) +
                 std::to_string(secondary.size()) + std::to_string(oneByOne.size()) +
                 (cleanUpExisting ? " cleaning" : ""));
    engine::GameObject* chunk = world_.CreateGameObject("Chunk", Parent());
    for (const char* guid : {"chest-b", "chest-a"}) {
        world_.CreateGameObject(guid, *chunk->transform())
            ->AddComponent<ResourceEquipmentChestSpawnPoint>()
            ->Guid = guid;
    }
}

JournalFactory::~JournalFactory() = default;

engine::Task<ExpeditionArriveTruck*> JournalFactory::CreateExpeditionArriveTruck() {
    journal_.Add("truck");
    // The request is journaled even when no truck is made, and `truck` then keeps its earlier
    // value.
    if (!makeTruck) {
        return engine::Task<ExpeditionArriveTruck*>::FromResult(nullptr);
    }
    truck = world_.CreateGameObject("Truck")->AddComponent<ExpeditionArriveTruck>();
    // The hook runs before the task is returned, so the caller never receives a truck that still
    // lacks what the hook provides.
    if (onTruck) {
        onTruck(*truck);
    }
    return engine::Task<ExpeditionArriveTruck*>::FromResult(truck);
}

engine::Task<engine::GameObject*> JournalFactory::CreateGround(const ExpeditionZoneConfigEditor&,
                                                               engine::Transform&) {
    journal_.Add("ground");
    return engine::Task<engine::GameObject*>::FromResult(nullptr);
}

engine::Task<engine::GameObject*> JournalFactory::CreateEncounterWorld(const BossLevelConfig&,
                                                                       ExpeditionZoneName,
                                                                       engine::Transform&) {
    journal_.Add("arena");
    return engine::Task<engine::GameObject*>::FromResult(nullptr);
}

engine::Task<std::shared_ptr<const ChunkTemplate>> JournalFactory::LoadExpeditionChunkPrefab(
    engine::AssetRef<engine::Template> reference) {
    journal_.Add("load " + reference.Key());
    return engine::Task<std::shared_ptr<const ChunkTemplate>>::FromResult(nullptr);
}

engine::Task<ChunkTemplates> JournalFactory::LoadExpeditionChunksPrefabs(
    const ChunkReferences& references) {
    std::string keys;
    for (const auto& reference : references) {
        // The comma is added once there is a key before it: P1 and P2 give "P1,P2", and an empty
        // list is journaled as "load []".
        keys += (keys.empty() ? "" : ",") + reference.Key();
    }
    journal_.Add("load [" + keys + "]");
    // The result has as many entries as there were references, so the list sizes still show in the
    // generator's journal entry although no template was loaded.
    return engine::Task<ChunkTemplates>::FromResult(ChunkTemplates(references.size()));
}

JournalEnemies::~JournalEnemies() = default;

engine::Task<ActorEnemy*> JournalEnemies::SpawnEnemy(EnemyType, engine::Vector3, int,
                                                     engine::CancellationToken) {
    return engine::Task<ActorEnemy*>::FromResult(nullptr);
}

JournalNavigation::~JournalNavigation() = default;

engine::Task<void> JournalNavigation::GlobalRescan() {
    journal_.Add("rescan");
    return engine::CompletedTask();
}

JournalInput::~JournalInput() = default;

JournalSounds::~JournalSounds() = default;

JournalChallenges::~JournalChallenges() = default;

}  // namespace build_test
