/*
 * Turns the saved effects and music switches into mixer levels and passes sound events on to the
 * injected library. InitVolumes reads the settings record, stores both levels and pushes them out
 * through Apply. The volume setters in the header just store a number, so a new level reaches the
 * mixer with the next SetSoundSettings or SetMusicSettings. Construct has to run before
 * InitVolumes, Play2D and PlayAt, which use the injected pointers without a null check.
 */
#include "audiofx/audio/Sounds.h"

#include "engine/core/Log.h"
#include "engine/di/Instantiator.h"
#include "foundation/contracts/persistence/SettingsSaveData.h"

namespace game {

void Sounds::Describe(engine::Schema<Sounds>& s) {
    s.Field("events", &Sounds::events);
    s.Field("volumeManager", &Sounds::volumeManager);
    s.Field("musicController", &Sounds::musicController);
    s.Field("soundsQueueManager", &Sounds::soundsQueueManager);
    s.Field("templateSourceForIdleZombies", &Sounds::templateSourceForIdleZombies);
}

void Sounds::InjectFrom(engine::IInstantiator& from) {
    from.InjectMethod(*this, &Sounds::Construct);
}

void Sounds::Construct(ISaveDataService& saveDataService, engine::SoundEventLibrary& library) {
    saveDataService_ = &saveDataService;
    library_ = &library;
}

void Sounds::Awake() {
    if (events.Get() == nullptr) {
        engine::log::Error("[Sounds] " + Name() + " has no sound-event table; nothing will play");
    }
}

void Sounds::SetSoundSettings() {
    Apply(MixerGroup::Effects, soundVolume_);
}

void Sounds::SetMusicSettings() {
    Apply(MixerGroup::Music, musicVolume_);
}

void Sounds::InitVolumes() {
    const std::shared_ptr<SettingsSaveData> settings = ReadSettings();
    // A switch becomes full level or exactly 0, replacing whatever SetSoundVolume stored before.
    soundVolume_ = settings->effectsEnabled ? 1.0f : 0.0f;
    musicVolume_ = settings->musicEnabled ? 1.0f : 0.0f;
    SetSoundSettings();
    SetMusicSettings();
}

// A record made here goes to storage with its next save, haptics flag included.
std::shared_ptr<SettingsSaveData> Sounds::ReadSettings() {
    if (saveDataService_->HasData<SettingsSaveData>()) {
        return saveDataService_->LoadData<SettingsSaveData>();
    }
    std::shared_ptr<SettingsSaveData> settings = saveDataService_->CreateData<SettingsSaveData>();
    // Haptics start on only on an iPhone, and this build never runs on one.
    settings->hapticsEnabled = false;
    return settings;
}

void Sounds::Apply(MixerGroup group, float volume) {
    // Without a volume setter the level stays in its field and the mixer is left alone.
    if (MixerVolumeSetter* setter = volumeManager.Get()) {
        setter->SetVolume(group, volume);
    }
}

const game::Events& Sounds::Events() const {
    // Static, so the returned reference stays valid after the call when no table is set.
    static const game::Events kNone;
    const game::Events* table = events.Get();
    return table != nullptr ? *table : kNone;
}

void Sounds::Play2D(std::string_view event, const engine::SoundParameters& parameters) {
    library_->Play2D(event, parameters);
}

void Sounds::PlayAt(std::string_view event, const engine::Vector3& position,
                    const engine::SoundParameters& parameters) {
    library_->PlayAt(event, position, parameters);
}

}  // namespace game
