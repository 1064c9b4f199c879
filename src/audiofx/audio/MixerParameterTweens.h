#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>

#include "engine/audio/AudioMixer.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tween.h"

namespace game {

// Tweens of exposed mixer parameters, one at a time per parameter: a new request on a
// parameter replaces the tween running there, so a later request always wins and two
// requests never fight over one value. Ids only name the tweens. Without a mixer nothing is
// written.
class MixerParameterTweens {
public:
    using MixerSource = std::function<engine::AudioMixer*()>;

    explicit MixerParameterTweens(MixerSource mixer) : mixer_(std::move(mixer)) {}
    ~MixerParameterTweens() { StopAll(); }
    MixerParameterTweens(const MixerParameterTweens&) = delete;
    MixerParameterTweens& operator=(const MixerParameterTweens&) = delete;

    // From the current value to `value`; a duration of 0 or less writes it at once.
    void To(std::string id, std::string parameter, float value, float duration, bool unscaled);
    // At once, stopping any tween on the parameter.
    void Set(std::string_view parameter, float value);
    // A tween moving the parameter, for building sequences; not started by itself.
    engine::Tween Make(std::string parameter, float value, float duration);
    // Takes over a sequence that moves `parameter`, replacing the tween running there.
    void Run(const std::string& parameter, engine::Sequence sequence);
    bool IsTweening(std::string_view parameter) const;
    void Stop(std::string_view parameter);
    void StopAll();

private:
    engine::AudioMixer* Mixer() const { return mixer_ ? mixer_() : nullptr; }

    MixerSource mixer_;
    std::map<std::string, engine::Tween, std::less<>> running_;
};

}  // namespace game
