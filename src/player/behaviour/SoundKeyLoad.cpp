/*
 * Awaits a sound asset and hands out its key after a successful load, while a null result or a
 * standard exception ends in a log line.
 */
#include "player/behaviour/SoundKeyLoad.h"

#include <exception>
#include <memory>
#include <utility>

#include "assets/IAssets.h"
#include "engine/audio/SoundEvent.h"
#include "engine/core/Log.h"

namespace game {

engine::Task<void> LoadSoundKey(IAssets& assets, std::string key, std::string loader,
                                engine::LifetimeWatch owner, std::string& into) {
    std::string failure;
    std::shared_ptr<engine::SoundEvent> loaded;
    try {
        loaded = co_await assets.LoadAsync<engine::SoundEvent>(key, IAssets::kCommonCategory);
        if (loaded == nullptr) {
            failure = "the asset is no sound event";
        }
    } catch (const std::exception& error) {
        failure = error.what();
    }
    if (!failure.empty()) {
        engine::log::Error("[" + loader + "] The sound \"" + key +
                           "\" was not loaded, so it is not played: " + failure);
        co_return;
    }
    // The string behind `into` may belong to the owner, which can go away during the await, so it
    // is not written once the watch has expired.
    if (!owner.Expired()) {
        into = std::move(key);
    }
}

}  // namespace game
