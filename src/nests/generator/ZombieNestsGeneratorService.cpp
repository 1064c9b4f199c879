/*
 * Builds a nest level: it draws the chain of addresses, creates the chunks one after another and
 * moves each so that its entry lies on the exit before it. The running exit position is all that
 * links one chunk to the next. Lights and navigation come last, because the grid is measured from
 * chunks already in their final places. An exception from the config check, the draw or a chunk's
 * creation leaves before either is touched.
 */
#include "nests/generator/ZombieNestsGeneratorService.h"

#include <stdexcept>
#include <string>
#include <vector>

#include "config/IConfigsService.h"
#include "engine/core/Log.h"
#include "engine/math/Bounds.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "foundation/contracts/world/ILightService.h"
#include "nests/generator/IZombieNestsChunkFactory.h"
#include "nests/generator/ZombieNestChunk.h"
#include "nests/generator/ZombieNestChunkChain.h"
#include "world/INavigationService.h"

namespace game {
namespace {

constexpr const char* kLog = "[ZombieNestsGenerator] ";
constexpr float kLitAreaSize = 1000.0F;

std::string Text(const engine::Vector3& v) {
    return "(" + std::to_string(v.x) + ", " + std::to_string(v.y) + ", " + std::to_string(v.z) +
           ")";
}

// A missing point stands at the chunk's own position, so the chain goes on unbroken.
engine::Vector3 PointOf(const ZombieNestChunk& chunk, engine::Transform* point, const char* which,
                        const std::string& address) {
    if (point == nullptr) {
        engine::log::Error(std::string(kLog) + address + " has no " + which + " point");
        return chunk.transform()->Position();
    }
    return point->Position();
}

// Moves the chunk without turning it. With the chunk at z 0, its entry at z -10 and the previous
// exit at z 20, it goes to 20 - (-10 - 0) = 30, which brings the entry to z 20. A chunk without an
// entry point is placed with its own position on the exit.
void SnapEntryOnto(ZombieNestChunk& chunk, const engine::Vector3& exit,
                   const std::string& address) {
    const engine::Vector3 position = chunk.transform()->Position();
    const engine::Vector3 entry = PointOf(chunk, chunk.EnterPoint(), "entry", address);
    chunk.transform()->SetPosition(exit - (entry - position));
}

}  // namespace

engine::Task<void> ZombieNestsGeneratorService::GenerateChunks(MTRandomModule& mtRandom) {
    const ConfigPtr<ZombieNestsVisualsConfig> visuals = configs_.ZombieNestsVisualsConfig();
    if (visuals == nullptr) {
        throw std::runtime_error("No ZombieNests_VisualsConfig to build a nest level from");
    }
    const ZombieNestBalance& balance = configs_.RemoteGameConfig().zombieNestBalance;
    // Every random draw is made here, before the first wait, so loading times cannot change the
    // layout.
    const ZombieNestChunkChain chain = DrawZombieNestChunkChain(
        *visuals, balance.middleChunksInLevel, balance.defendAreaChunkSpawnChance, mtRandom);

    // Read once for all chunks; the factory must have been given its parent by now, or the chunks
    // are created with a null one.
    engine::Transform* parent = factory_.ChunksParent();
    std::vector<ZombieNestChunk*> created;
    created.reserve(chain.middles.size() + 2);
    // Stays where it is created, at the origin, and anchors the rest of the chain.
    ZombieNestChunk* start =
        co_await factory_.CreateChunk(engine::Vector3::zero, chain.start, parent);
    created.push_back(start);
    engine::Vector3 exit = PointOf(*start, start->ExitPoint(), "exit", chain.start);
    for (const std::string& address : chain.middles) {
        ZombieNestChunk* middle =
            co_await factory_.CreateChunk(engine::Vector3::zero, address, parent);
        SnapEntryOnto(*middle, exit, address);
        // Must follow the snap: the exit moves with the chunk, and an earlier reading would place
        // the next chunk against the old spot.
        exit = PointOf(*middle, middle->ExitPoint(), "exit", address);
        created.push_back(middle);
    }
    ZombieNestChunk* end = co_await factory_.CreateChunk(engine::Vector3::zero, chain.end, parent);
    SnapEntryOnto(*end, exit, chain.end);
    created.push_back(end);

    // A fixed box around the origin that does not depend on how far the chain reaches.
    lights_.RegisterArea(
        engine::Bounds(engine::Vector3::zero, {kLitAreaSize, kLitAreaSize, kLitAreaSize}));
    // Starts as a point at the origin, so the level's box contains the origin whatever the chunks
    // cover.
    engine::Bounds level(engine::Vector3::zero, engine::Vector3::zero);
    for (const ZombieNestChunk* chunk : created) {
        level.Encapsulate(chunk->CalculateChunkBounds());
        engine::log::Info(std::string(kLog) + chunk->gameObject()->Name() + " at " +
                          Text(chunk->transform()->Position()));
    }
    engine::Bounds grid = level;
    // Lowers the box without resizing it. With extents as half the size, a level from y 0 to 10
    // has its centre at 5, and the grid's centre goes to 0, the level's lowest height.
    grid.SetCenter(level.Center() - engine::Vector3{0.0F, level.Extents().y, 0.0F});
    navigation_.SetGraphBounds(grid);
}

}  // namespace game
