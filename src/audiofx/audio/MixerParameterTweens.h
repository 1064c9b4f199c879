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
// requests never fight over one value. Ids only name the tweens. A tween ended from outside
// (a scene load ends every tween) lands on its end value, so no parameter stays half-way. Without a
// mixer, or for a parameter the mixer does not expose, a request is ignored.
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
    // Takes over a sequence that moves `parameter` to `endValue`, replacing the tween running
    // there.
    void Run(const std::string& parameter, engine::Sequence sequence, float endValue);
    bool IsTweening(std::string_view parameter) const;
    void Stop(std::string_view parameter);
    void StopAll();

private:
    engine::AudioMixer* Mixer() const { return mixer_ ? mixer_() : nullptr; }
    bool Exposes(std::string_view parameter) const;

    struct Running {
        engine::Tween tween;
        int serial = 0;
    };

    void Track(const std::string& parameter, engine::Tween tween, float endValue);

    MixerSource mixer_;
    std::map<std::string, Running, std::less<>> running_;
    int nextSerial_ = 1;
};

}  // namespace game
