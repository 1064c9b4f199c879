#pragma once

#include "audiofx/audio/MixerVolumeSetter.h"
#include "audiofx/audio/MusicController.h"
#include "audiofx/audio/SoundsQueueManager.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/SoundEventLibrary.h"
#include "engine/di/Declarations.h"
#include "engine/di/Injectable.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/schema/Schema.h"
#include "foundation/contracts/audiofx/ISounds.h"
#include "foundation/contracts/persistence/ISaveDataService.h"

namespace game {

class SettingsSaveData;

// The audio facade on the "Audio" template: the effects and music switches from the settings
// record, written to the mixer through the volume setter, and the sound-event table played
// through the engine's sound-event library; it hands out the music controller, the sound queue
// and the idle-zombie source template that sit on the same template.
class Sounds : public engine::Component, public ISounds, public engine::IInjectable {
public:
    using Contracts = engine::Contracts<ISounds>;

    engine::AssetRef<game::Events> events;
    engine::Ref<MixerVolumeSetter> volumeManager;
    engine::Ref<game::MusicController> musicController;
    engine::Ref<game::SoundsQueueManager> soundsQueueManager;
    engine::Ref<engine::AudioSource> templateSourceForIdleZombies;

    static void Describe(engine::Schema<Sounds>& s);

    void InjectFrom(engine::IInstantiator& from) override;
    void Construct(ISaveDataService& saveDataService, engine::SoundEventLibrary& library);

    void SetSoundSettings() override;
    void SetMusicSettings() override;
    void InitVolumes() override;
    float SoundVolume() const override { return soundVolume_; }
    void SetSoundVolume(float volume) override { soundVolume_ = volume; }
    float MusicVolume() const override { return musicVolume_; }
    void SetMusicVolume(float volume) override { musicVolume_ = volume; }
    IMusicController* MusicController() override { return musicController.Get(); }
    ISoundsQueueManager* SoundsQueueManager() override { return soundsQueueManager.Get(); }
    engine::AudioSource* TemplateSourceForIdleZombies() override {
        return templateSourceForIdleZombies.Get();
    }
    // An empty table when the template names none.
    const game::Events& Events() const override;
    void Play2D(std::string_view event, const engine::SoundParameters& parameters) override;
    void PlayAt(std::string_view event, const engine::Vector3& position,
                const engine::SoundParameters& parameters) override;

protected:
    void Awake() override;

private:
    std::shared_ptr<SettingsSaveData> ReadSettings();
    void Apply(MixerGroup group, float volume);

    ISaveDataService* saveDataService_ = nullptr;
    engine::SoundEventLibrary* library_ = nullptr;
    float soundVolume_ = 1.0f;
    float musicVolume_ = 1.0f;
};

}  // namespace game
