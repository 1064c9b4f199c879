#include "audiofx/audio/MixerParameterTweens.h"

#include "engine/tween/TweenManager.h"

namespace game {

engine::Tween MixerParameterTweens::Make(std::string parameter, float value, float duration) {
    return engine::TweenManager::Current().To<float>(
        [this, parameter, value] {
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

void MixerParameterTweens::To(std::string id, std::string parameter, float value, float duration,
                              bool unscaled) {
    if (duration <= 0.0f) {
        Set(parameter, value);
        return;
    }
    Stop(parameter);
    engine::Tween tween = Make(parameter, value, duration);
    tween.SetUpdate(unscaled).SetId(std::move(id));
    running_[std::move(parameter)] = tween;
}

void MixerParameterTweens::Run(const std::string& parameter, engine::Sequence sequence) {
    Stop(parameter);
    running_[parameter] = sequence;
}

void MixerParameterTweens::Set(std::string_view parameter, float value) {
    Stop(parameter);
    if (engine::AudioMixer* mixer = Mixer()) {
        mixer->SetFloat(parameter, value);
    }
}

bool MixerParameterTweens::IsTweening(std::string_view parameter) const {
    const auto found = running_.find(parameter);
    return found != running_.end() && found->second.IsActive();
}

void MixerParameterTweens::Stop(std::string_view parameter) {
    const auto found = running_.find(parameter);
    if (found != running_.end()) {
        engine::Tween running = found->second;
        running_.erase(found);
        running.Kill();
    }
}

void MixerParameterTweens::StopAll() {
    std::map<std::string, engine::Tween, std::less<>> running;
    running.swap(running_);
    for (auto& [parameter, tween] : running) {
        tween.Kill();
    }
}

}  // namespace game
