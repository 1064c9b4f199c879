#pragma once

#include <memory>
#include <string>

#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioMixerSettings.h"
#include "engine/scene/Component.h"
#include "engine/schema/Schema.h"

namespace game {

// The mixer groups whose volumes have an exposed parameter.
enum class MixerGroup { Master, Ambience, Music, Effects, Ui, Voice };

// One group's exposed volume parameter and the decibels added to every level written to it.
struct MixerGroupVolume {
    std::string parameter;
    float offsetDb = 0.0f;

    static void Describe(engine::Schema<MixerGroupVolume>& s);
};

// Writes group volumes (0 silent .. 1 full) to the game's mixer as decibels, linearly from
// lowestVolumeDb to 0 dB plus the group's offset. One lives for the whole run; a second copy
// removes itself. Without a mixer every write is skipped.
class MixerVolumeSetter : public engine::Component {
public:
    static constexpr float kSilentDb = -80.0f;

    engine::AssetRef<engine::AudioMixerSettings> mixer;
    float lowestVolumeDb = kSilentDb;
    MixerGroupVolume master{"Master_Volume"};
    MixerGroupVolume ambience{"AMB_Volume"};
    MixerGroupVolume music{"MUS_Volume"};
    MixerGroupVolume effects{"SFX_Volume"};
    MixerGroupVolume ui{"UI_Volume"};
    MixerGroupVolume voice{"VO_Volume"};

    static void Describe(engine::Schema<MixerVolumeSetter>& s);

    // A volume below 0 or not a number is silent; above 1 is full.
    void SetVolume(MixerGroup group, float volume);
    // The live mixer; null when the setter has none.
    engine::AudioMixer* Mixer() const { return live_.get(); }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    const MixerGroupVolume& Volume(MixerGroup group) const;

    std::unique_ptr<engine::AudioMixer> live_;
};

}  // namespace game
