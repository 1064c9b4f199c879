#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "audiofx/audio/DynamicMusicSystem.h"
#include "audiofx/audio/MixerVolumeSetter.h"
#include "audiofx/audio/MusicController.h"
#include "audiofx/audio/MusicState.h"
#include "audiofx/audio/Sounds.h"
#include "audiofx/audio/SoundsQueueManager.h"
#include "engine/audio/SoundEventLibrary.h"
#include "engine/scene/World.h"
#include "foundation/contracts/ui/UIManagerProvider.h"
#include "support/FakeSaveDataService.h"

namespace game::test_music {

// Every key names a short effect.
struct ShortSoundEvents final : engine::ISoundEventSource {
    ~ShortSoundEvents() override;
    std::shared_ptr<const engine::SoundEvent> FindEvent(std::string_view key) override;
};

// The mixer with every parameter the controller writes, at its neutral value.
std::shared_ptr<const engine::AudioMixerSettings> ControllerMixer();

// The "Audio" object as its template builds it, without music tracks: the facade, the
// volume setter, the music system with every music state, the controller and the queue.
struct AudioRig {
    explicit AudioRig(engine::World& world);
    ~AudioRig();

    std::string State() const { return controller->CurrentStateName(); }
    float Mixer(std::string_view parameter) const {
        return setter->Mixer()->GetFloat(parameter).value_or(-1.0f);
    }
    int Plays(std::string_view key) const;

    UIManagerProvider provider;
    test_support::FakeSaveDataService saves;
    ShortSoundEvents events;
    engine::SoundEventLibrary library{events};
    engine::GameObject* audio = nullptr;
    MixerVolumeSetter* setter = nullptr;
    DynamicMusicSystem* music = nullptr;
    MusicController* controller = nullptr;
    SoundsQueueManager* queue = nullptr;
    Sounds* sounds = nullptr;
};

}  // namespace game::test_music
