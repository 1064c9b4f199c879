/*
 * Loads a chunk template through the asset service and creates a chunk from it, turning each way
 * this can fail into an exception. Templates are loaded under one category, so a single Dispose
 * releases them together.
 */
#include "nests/generator/ZombieNestsChunkFactory.h"

#include <exception>
#include <memory>
#include <stdexcept>

#include "assets/IAssets.h"
#include "engine/core/Log.h"
#include "engine/scenefile/Template.h"
#include "nests/generator/ZombieNestChunk.h"

namespace game {

// The address is taken by value because the coroutine still needs it after the wait, when a
// caller's string could be gone.
engine::Task<ZombieNestChunk*> ZombieNestsChunkFactory::CreateChunk(engine::Vector3 at,
                                                                    std::string address,
                                                                    engine::Transform* parent) {
    std::shared_ptr<const engine::Template> prefab;
    std::exception_ptr failure;
    try {
        prefab = co_await assets_.LoadPrefabWithComponentAsync<ZombieNestChunk>(address, kCategory);
    } catch (...) {
        failure = std::current_exception();
    }
    // Logs the address, then passes the original exception on unchanged, so the caller still sees
    // its type.
    if (failure) {
        engine::log::Error("[ZombieNestsChunkFactory] Failed to load " + address);
        std::rethrow_exception(failure);
    }
    // A load can also end without an exception and give nothing, which has to be caught before the
    // template is dereferenced.
    if (prefab == nullptr) {
        throw std::runtime_error("Zombie nest chunk " + address +
                                 " did not load or has no ZombieNestChunk");
    }
    ZombieNestChunk* chunk = assets_.Instantiate<ZombieNestChunk>(*prefab, at, parent);
    if (chunk == nullptr) {
        throw std::runtime_error("Zombie nest chunk " + address + " could not be created");
    }
    co_return chunk;
}

void ZombieNestsChunkFactory::Dispose() {
    assets_.CleanUpCategory(kCategory);
}

}  // namespace game
