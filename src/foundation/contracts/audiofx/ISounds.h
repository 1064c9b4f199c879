#pragma once

#include <string_view>

#include "engine/audio/SoundParameters.h"
#include "engine/math/Vector3.h"
#include "foundation/contracts/audiofx/Events.h"
#include "foundation/contracts/audiofx/IMusicController.h"
#include "foundation/contracts/audiofx/ISoundsQueueManager.h"

namespace engine {
class AudioSource;
}

namespace game {

// The one audio facade: the two player-facing volume switches (1 on, 0 off), the table of
// named sound events and their playing through the sound-event library.
class ISounds {
public:
    virtual ~ISounds() = default;

    // Writes the current effects volume to the mixer's effects group.
    virtual void SetSoundSettings() = 0;
    // Writes the current music volume to the mixer's music group.
    virtual void SetMusicSettings() = 0;
    // Reads the settings record (made when there is none), sets both volumes from its
    // switches and writes both.
    virtual void InitVolumes() = 0;
    // Setting a volume does not write it; the Set*Settings calls do.
    virtual float SoundVolume() const = 0;
    virtual void SetSoundVolume(float volume) = 0;
    virtual float MusicVolume() const = 0;
    virtual void SetMusicVolume(float volume) = 0;
    // Null when the "Audio" template carries none.
    virtual IMusicController* MusicController() { return nullptr; }
    // Null when the template carries none; callers then play the sound at once.
    virtual ISoundsQueueManager* SoundsQueueManager() { return nullptr; }
    // The source the idle-zombie groans are copied from; null when none is set.
    virtual engine::AudioSource* TemplateSourceForIdleZombies() { return nullptr; }
    virtual const game::Events& Events() const = 0;

    // A screen sound without position, and a sound at a world position. An empty key plays
    // nothing.
    virtual void Play2D(std::string_view event, const engine::SoundParameters& parameters = {}) = 0;
    virtual void PlayAt(std::string_view event, const engine::Vector3& position,
                        const engine::SoundParameters& parameters = {}) = 0;
};

}  // namespace game
