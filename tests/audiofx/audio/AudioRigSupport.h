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
    std::shared_ptr<const engine::SoundEvent> FindEvent(std::string_view key) override {
        auto event = std::make_shared<engine::SoundEvent>();
        event->name = key;
        event->clip = {"clip", 4800, 48000, 1};
        return event;
    }
};

// The mixer with every parameter the controller writes, at its neutral value.
inline std::shared_ptr<const engine::AudioMixerSettings> ControllerMixer() {
    auto settings = std::make_shared<engine::AudioMixerSettings>();
    settings->name = "GameMixer";
    settings->groups = {"MUS", "SFX"};
    for (const auto& [name, value] :
         std::initializer_list<std::pair<const char*, float>>{{"MuffleFreq", 22000.0f},
                                                              {"FoleyBusVol", 0.0f},
                                                              {"FoleyVol", 0.0f},
                                                              {"MasterFilter", 22000.0f},
                                                              {"MasterPitch", 1.0f},
                                                              {"ReloadsVol", -80.0f},
                                                              {"CountVol", -5.0f},
                                                              {"MusicVolumeAdjuster", 0.0f},
                                                              {"MusicVolumeAdjuster2", 0.0f}}) {
        settings->parameters.push_back({name, value});
    }
    return settings;
}

// The "Audio" object as its template builds it, without music tracks: the facade, the
// volume setter, the music system with every music state, the controller and the queue.
struct AudioRig {
    explicit AudioRig(engine::World& world) {
        auto dormant = world.Dormant();
        audio = world.CreateGameObject("Audio");
        setter = audio->AddComponent<MixerVolumeSetter>();
        setter->mixer =
            engine::AssetRef<engine::AudioMixerSettings>("GameMixer", ControllerMixer());
        music = audio->AddComponent<DynamicMusicSystem>();
        for (int state = 0; state <= static_cast<int>(MusicState::BattlePass); ++state) {
            const std::string name(MusicStateName(static_cast<MusicState>(state)));
            music->states.push_back({name, name + "Id"});
        }
        std::rotate(music->states.begin(), music->states.begin() + 3, music->states.end());
        controller = audio->AddComponent<MusicController>();
        controller->MusicSystem = music;
        controller->volumeManager = setter;
        controller->Construct(provider);
        queue = audio->AddComponent<SoundsQueueManager>();
        sounds = audio->AddComponent<Sounds>();
        auto table = std::make_shared<Events>();
        table->defeatStinger = "defeatStinger";
        table->enemyAmbushStinger = "ambushStinger";
        sounds->events = engine::AssetRef<Events>("Events", table);
        sounds->volumeManager = setter;
        sounds->musicController = controller;
        sounds->soundsQueueManager = queue;
        sounds->Construct(saves, library);
    }

    std::string State() const { return controller->CurrentStateName(); }
    float Mixer(std::string_view parameter) const {
        return setter->Mixer()->GetFloat(parameter).value_or(-1.0f);
    }
    int Plays(std::string_view key) const {
        int count = 0;
        for (const engine::SoundRecord& record : library.Records()) {
            count += record.action == engine::SoundRecord::Action::Play && record.key == key;
        }
        return count;
    }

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
