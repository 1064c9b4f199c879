#pragma once

#include <memory>
#include <string_view>

#include "engine/audio/SoundEvent.h"

namespace engine {

// Where the sound-event library finds its events by key.
class ISoundEventSource {
public:
    virtual ~ISoundEventSource() = default;
    // Null when there is no event under the key.
    virtual std::shared_ptr<const SoundEvent> FindEvent(std::string_view key) = 0;
};

}  // namespace engine
