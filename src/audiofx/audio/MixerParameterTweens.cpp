/*
 * Runs at most one tracked tween or sequence per mixer parameter and decides what value the
 * parameter is left with. To and Run stop the earlier entry, then Track stores the new one under a
 * serial number with a kill callback. Stop removes the entry before killing, so the callback does
 * nothing and the parameter stays where it had got to; a tween killed from elsewhere still has its
 * entry, and the callback writes the end value.
 */
#include "audiofx/audio/MixerParameterTweens.h"

#include "engine/tween/TweenManager.h"

namespace game {

engine::Tween MixerParameterTweens::Make(std::string parameter, float value, float duration) {
    return engine::TweenManager::Current().To<float>(
        [this, parameter, value] {
            // The mixer is looked up again for each read and write, as the source may return null
            // at any time. With no value to read, the target stands in for the current value.
            engine::AudioMixer* mixer = Mixer();
            return mixer != nullptr ? mixer->GetFloat(parameter).value_or(value) : value;
        },
        [this, parameter](const float& now) {
            if (engine::AudioMixer* mixer = Mixer()) {
                mixer->SetFloat(parameter, now);
            }
        },
        value, duration);
}

bool MixerParameterTweens::Exposes(std::string_view parameter) const {
    engine::AudioMixer* mixer = Mixer();
    return mixer != nullptr && mixer->GetFloat(parameter).has_value();
}

void MixerParameterTweens::To(std::string id, std::string parameter, float value, float duration,
                              bool unscaled) {
    if (!Exposes(parameter)) {
        return;
    }
    if (duration <= 0.0f) {
        Set(parameter, value);
        return;
    }
    Stop(parameter);
    engine::Tween tween = Make(parameter, value, duration);
    tween.SetUpdate(unscaled).SetId(std::move(id));
    Track(parameter, tween, value);
}

void MixerParameterTweens::Run(const std::string& parameter, engine::Sequence sequence,
                               float endValue) {
    Stop(parameter);
    Track(parameter, sequence, endValue);
}

void MixerParameterTweens::Track(const std::string& parameter, engine::Tween tween,
                                 float endValue) {
    const int serial = nextSerial_++;
    tween.OnKill([this, parameter, serial, endValue] {
        const auto found = running_.find(parameter);
        // If tween 1 was replaced by tween 2 on the same parameter, a late kill of 1 finds serial
        // 2 and leaves it alone.
        if (found == running_.end() || found->second.serial != serial) {
            return;  // replaced or stopped here
        }
        running_.erase(found);
        if (engine::AudioMixer* mixer = Mixer()) {
            mixer->SetFloat(parameter, endValue);
        }
    });
    running_[parameter] = Running{tween, serial};
}

void MixerParameterTweens::Set(std::string_view parameter, float value) {
    // Stopped first, or the running tween would overwrite the value on its next step.
    Stop(parameter);
    if (Exposes(parameter)) {
        Mixer()->SetFloat(parameter, value);
    }
}

bool MixerParameterTweens::IsTweening(std::string_view parameter) const {
    const auto found = running_.find(parameter);
    return found != running_.end() && found->second.tween.IsActive();
}

void MixerParameterTweens::Stop(std::string_view parameter) {
    const auto found = running_.find(parameter);
    if (found != running_.end()) {
        // Copied out because the erase destroys the entry, which must be gone before Kill runs the
        // callback.
        engine::Tween running = found->second.tween;
        running_.erase(found);
        running.Kill();
    }
}

void MixerParameterTweens::StopAll() {
    std::map<std::string, Running, std::less<>> running;
    // With the member map emptied first, the callbacks find no entry, so they write no end values
    // and the map being walked is not changed.
    running.swap(running_);
    for (auto& [parameter, entry] : running) {
        entry.tween.Kill();
    }
}

}  // namespace game
