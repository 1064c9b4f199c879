#pragma once

#include <memory>

namespace game {

// A named sound event of the sound-event library; played flat (2D) by the UI.
class SoundEvent {
public:
    virtual ~SoundEvent() = default;
    virtual void Play2D() = 0;
};

// The table of named sound events (a configuration asset): the entries the UI plays. Any
// entry may be unset, and then nothing plays.
struct SoundEvents {
    std::shared_ptr<SoundEvent> buttonClickSE;
    std::shared_ptr<SoundEvent> tabSwitch;
};

// The game's music as the game flow reaches it.
class IMusicController {
public:
    virtual ~IMusicController() = default;
    virtual void Init() = 0;
    virtual void ForceMusicStateExplore() = 0;
};

// The audio facade that buttons, widgets and dialogs receive at injection.
class ISounds {
public:
    virtual ~ISounds() = default;
    virtual const SoundEvents& Events() const = 0;
    // Sound volume 1 or 0 from the effects setting, music volume from the music setting,
    // both applied.
    virtual void InitVolumes() = 0;
    virtual void SetSoundVolume(float volume) = 0;
    virtual void SetMusicVolume(float volume) = 0;
    // Apply the stored volume to the mixer.
    virtual void SetSoundSettings() = 0;
    virtual void SetMusicSettings() = 0;
    // Null while no music plays in this build.
    virtual IMusicController* MusicController() { return nullptr; }
};

}  // namespace game
