#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioMixer.h"
#include "engine/scene/Component.h"

namespace engine {

template <typename T>
class Schema;

// Plays one clip on the audio clock. Whether it is playing follows from the clock alone: from
// its scheduled start (Play starts now) until its scheduled end, if any, and until the clip has
// run out from the start position, unless it loops.
class AudioSource final : public Component {
public:
    const std::shared_ptr<const AudioClip>& Clip() const { return clip_; }
    // A new clip stops what was playing. The key names it in templates and copies; it defaults
    // to the clip's name.
    void SetClip(std::shared_ptr<const AudioClip> clip, std::string key = {});
    const std::string& ClipKey() const { return clipKey_; }

    float Volume() const { return volume_; }
    // Clamped to [0, 1]; non-finite values are refused with a logged error.
    void SetVolume(float volume);
    bool Mute() const { return mute_; }
    void SetMute(bool mute) { mute_ = mute; }
    bool Loop() const { return loop_; }
    void SetLoop(bool loop) { loop_ = loop; }
    const std::shared_ptr<const AudioMixerGroup>& OutputGroup() const { return output_; }
    void SetOutputGroup(std::shared_ptr<const AudioMixerGroup> group) {
        output_ = std::move(group);
    }

    // The sample being played now, or where playback will start.
    std::int64_t TimeSamples() const;
    // Where playback starts; clamped to the clip. Taken as the start of a scheduled play too.
    void SetTimeSamples(std::int64_t sample);

    void Play();
    // A clip without samples, rate or channels, or a non-finite time, is refused (logged).
    void PlayScheduled(double clockTime);
    // Ends playback at that clock time; refused (logged) when not finite.
    void SetScheduledEndTime(double clockTime);
    void Stop();

    bool IsPlaying() const;
    // Also true between a scheduled play and its start, as a mixer thread sees a source it has
    // been handed: the music schedules sections ahead and must not read them as ended.
    bool IsPlayingOrScheduled() const;
    std::optional<double> ScheduledStart() const { return start_; }
    std::optional<double> ScheduledEnd() const { return end_; }

    // Clip (as an asset reference), volume, mute and loop; the output group is set by code.
    static void Describe(Schema<AudioSource>& s);

private:
    // Clip samples elapsed since the scheduled start; negative before it.
    std::int64_t ElapsedSamples() const;

    std::shared_ptr<const AudioClip> clip_;
    std::string clipKey_;
    float volume_ = 1.0f;
    bool mute_ = false;
    bool loop_ = false;
    std::shared_ptr<const AudioMixerGroup> output_;
    std::int64_t startSample_ = 0;
    std::optional<double> start_;
    std::optional<double> end_;
};

}  // namespace engine
