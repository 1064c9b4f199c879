#include "audiofx/audio/AudioRigSupport.h"

#include <algorithm>
#include <initializer_list>
#include <utility>

namespace game::test_music {

ShortSoundEvents::~ShortSoundEvents() = default;

// Every key gets a new event carrying that key as its name, so no lookup fails and a test may use
// keys that are defined nowhere else.
std::shared_ptr<const engine::SoundEvent> ShortSoundEvents::FindEvent(std::string_view key) {
    auto event = std::make_shared<engine::SoundEvent>();
    event->name = key;
    event->clip = {"clip", 4800, 48000, 1};
    return event;
}

// Each call builds new settings, so a change made through one rig does not reach another.
std::shared_ptr<const engine::AudioMixerSettings> ControllerMixer() {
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

AudioRig::AudioRig(engine::World& world) {
    // The guard lasts to the end of the constructor, so the components are created, linked and
    // constructed within one dormant stretch.
    auto dormant = world.Dormant();
    audio = world.CreateGameObject("Audio");
    setter = audio->AddComponent<MixerVolumeSetter>();
    setter->mixer = engine::AssetRef<engine::AudioMixerSettings>("GameMixer", ControllerMixer());
    music = audio->AddComponent<DynamicMusicSystem>();
    // The loop assumes that the states are numbered without gaps from 0 and that BattlePass is the
    // last; a state added after it would get no entry.
    for (int state = 0; state <= static_cast<int>(MusicState::BattlePass); ++state) {
        const std::string name(MusicStateName(static_cast<MusicState>(state)));
        music->states.push_back({name, name + "Id"});
    }
    // The entries now start with state 3 and end with states 0, 1 and 2, so a position in the list
    // no longer equals the state's number. Code that looked a state up by index instead of by name
    // would pick the wrong one. At least three entries are required.
    std::rotate(music->states.begin(), music->states.begin() + 3, music->states.end());
    controller = audio->AddComponent<MusicController>();
    controller->MusicSystem = music;
    controller->volumeManager = setter;
    controller->Construct(provider);
    queue = audio->AddComponent<SoundsQueueManager>();
    sounds = audio->AddComponent<Sounds>();
    // Only these two stingers are given keys; the other events keep their defaults.
    auto table = std::make_shared<Events>();
    table->defeatStinger = "defeatStinger";
    table->enemyAmbushStinger = "ambushStinger";
    sounds->events = engine::AssetRef<Events>("Events", table);
    sounds->volumeManager = setter;
    sounds->musicController = controller;
    sounds->soundsQueueManager = queue;
    // This comes last, when the fields set above already point at the other components.
    sounds->Construct(saves, library);
}

AudioRig::~AudioRig() = default;

int AudioRig::Plays(std::string_view key) const {
    int count = 0;
    for (const engine::SoundRecord& record : library.Records()) {
        // The comparison adds 1 or 0. Two plays of a key and one record of another action on it
        // give 2.
        count += record.action == engine::SoundRecord::Action::Play && record.key == key;
    }
    return count;
}

}  // namespace game::test_music
