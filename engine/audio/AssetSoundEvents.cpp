/*
 * Looks sound events up in the registry, testing the key first so that an unknown one gives null
 * without a load.
 */
#include "engine/audio/AssetSoundEvents.h"

namespace engine {

std::shared_ptr<const SoundEvent> AssetSoundEvents::FindEvent(std::string_view key) {
    if (!assets_.Contains(key)) {
        return nullptr;
    }
    return assets_.Load<SoundEvent>(key);
}

}  // namespace engine
