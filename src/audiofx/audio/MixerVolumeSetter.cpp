/*
 * Keeps one registered instance that owns the live mixer, and turns linear group volumes into
 * decibels written to it. Awake registers the instance and builds the mixer from the asset, so
 * SetVolume has an effect only after that. Volume picks the parameter and offset that belong to a
 * group.
 */
#include "audiofx/audio/MixerVolumeSetter.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/format/NumberText.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "foundation/utils/SceneInstance.h"

namespace game {

void MixerGroupVolume::Describe(engine::Schema<MixerGroupVolume>& s) {
    s.Field("parameter", &MixerGroupVolume::parameter);
    s.Field("offsetDb", &MixerGroupVolume::offsetDb);
}

void MixerVolumeSetter::Describe(engine::Schema<MixerVolumeSetter>& s) {
    s.Field("mixer", &MixerVolumeSetter::mixer);
    s.Field("lowestVolumeDb", &MixerVolumeSetter::lowestVolumeDb);
    s.Field("master", &MixerVolumeSetter::master);
    s.Field("ambience", &MixerVolumeSetter::ambience);
    s.Field("music", &MixerVolumeSetter::music);
    s.Field("effects", &MixerVolumeSetter::effects);
    s.Field("ui", &MixerVolumeSetter::ui);
    s.Field("voice", &MixerVolumeSetter::voice);
}

void MixerVolumeSetter::Awake() {
    if (MixerVolumeSetter* existing = SceneInstance<MixerVolumeSetter>::Get();
        existing != nullptr && existing != this) {
        // Returning before the registration leaves the first instance in place and this copy
        // without a mixer, so its own SetVolume does nothing.
        gameObject()->DestroyComponent(*this);
        return;
    }
    SceneInstance<MixerVolumeSetter>::Set(this);
    // Nested under the project's object it lives as long as that one does.
    if (transform()->Parent() == nullptr && !gameObject()->SurvivesSceneLoads()) {
        GetWorld().DontDestroyOnLoad(*gameObject());
    }
    if (const engine::AudioMixerSettings* settings = mixer.Get()) {
        live_ = std::make_unique<engine::AudioMixer>(*settings);
    }
}

void MixerVolumeSetter::OnDestroy() {
    SceneInstance<MixerVolumeSetter>::Clear(this);
}

void MixerVolumeSetter::SetVolume(MixerGroup group, float volume) {
    if (live_ == nullptr) {
        return;
    }
    // NaN is caught first because std::min(NaN, 1.0f) returns NaN. With lowestVolumeDb at -80,
    // volume 0.25 gives silence 0.75 and -60 dB; an offset of 3 makes that -57.
    const float silence =
        std::isnan(volume) || volume < 0.0f ? 1.0f : 1.0f - std::min(volume, 1.0f);
    const float db = silence * lowestVolumeDb;
    const MixerGroupVolume& target = Volume(group);
    // Full silence skips the offset, so a positive one cannot lift it, and it goes down to
    // kSilentDb even when lowestVolumeDb is, say, -40.
    const float written = db <= lowestVolumeDb ? kSilentDb : db + target.offsetDb;
    if (live_->SetFloat(target.parameter, written)) {
        engine::log::Info("[MixerVolumeSetter] " + target.parameter + " = " +
                          engine::FormatRoundTrip(written) + " dB");
    }
}

const MixerGroupVolume& MixerVolumeSetter::Volume(MixerGroup group) const {
    switch (group) {
        case MixerGroup::Master:
            return master;
        case MixerGroup::Ambience:
            return ambience;
        case MixerGroup::Music:
            return music;
        case MixerGroup::Effects:
            return effects;
        case MixerGroup::Ui:
            return ui;
        // Leaves the switch so that every path returns; with no default label, compilers can warn
        // about a group not handled.
        case MixerGroup::Voice:
            break;
    }
    return voice;
}

}  // namespace game
