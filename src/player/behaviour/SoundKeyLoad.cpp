#include "player/behaviour/SoundKeyLoad.h"

#include <memory>
#include <utility>

#include "assets/IAssets.h"
#include "engine/audio/SoundEvent.h"

namespace game {

engine::Task<void> LoadSoundKey(IAssets& assets, std::string key, engine::LifetimeWatch owner,
                                std::string& into) {
    const std::shared_ptr<engine::SoundEvent> loaded =
        co_await assets.LoadAsync<engine::SoundEvent>(key, IAssets::kCommonCategory);
    if (!owner.Expired() && loaded != nullptr) {
        into = std::move(key);
    }
}

}  // namespace game
