/*
 * Works playback out from the audio clock instead of moving a cursor: a start time, an optional
 * end time and a start sample are stored, and position and playing state are computed when asked
 * for.
 */
#include "engine/audio/AudioSource.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/audio/AudioClock.h"
#include "engine/core/Log.h"
#include "engine/schema/References.h"
#include "engine/schema/Schema.h"

namespace engine {

void AudioSource::SetClip(std::shared_ptr<const AudioClip> clip, std::string key) {
    Stop();
    // A given key wins; without one the clip's name serves, and with neither the key is empty.
    // This has to come before the next line moves clip away.
    clipKey_ = !key.empty() || !clip ? std::move(key) : clip->name;
    clip_ = std::move(clip);
}

void AudioSource::SetVolume(float volume) {
    if (!std::isfinite(volume)) {
        log::Error("AudioSource on \"" + Name() + "\": refused a non-finite volume");
        return;
    }
    volume_ = std::clamp(volume, 0.0f, 1.0f);
}

// Callers must first make sure that start_ and clip_ are set. Started at 1.0 and read at 1.5 with
// a frequency of 44100, it gives 22050.
std::int64_t AudioSource::ElapsedSamples() const {
    // The small bias keeps a time that lands exactly on a sample from rounding down past it.
    return static_cast<std::int64_t>(
        std::floor((AudioClock::Time() - *start_) * clip_->frequency + 1e-6));
}

std::int64_t AudioSource::TimeSamples() const {
    if (!start_ || !clip_ || !clip_->IsPlayable() || AudioClock::Time() < *start_) {
        return startSample_;
    }
    if (!IsPlaying()) {
        return 0;
    }
    const std::int64_t position = startSample_ + ElapsedSamples();
    // A loop wraps: start sample 900 plus 300 elapsed in a clip of 1000 samples gives 200.
    return loop_ ? position % clip_->samples : position;
}

void AudioSource::SetTimeSamples(std::int64_t sample) {
    // The last valid index, or 0 without samples; for a clip of 1000 samples a request for 5000
    // becomes 999.
    const std::int64_t last = clip_ && clip_->samples > 0 ? clip_->samples - 1 : 0;
    startSample_ = std::clamp<std::int64_t>(sample, 0, last);
    // Once the start has been reached it moves to now, so that elapsed samples count from the new
    // position. A start still ahead keeps its time.
    if (start_ && AudioClock::Time() >= *start_) {
        start_ = AudioClock::Time();
    }
}

void AudioSource::Play() {
    PlayScheduled(AudioClock::Time());
}

void AudioSource::PlayScheduled(double clockTime) {
    if (!std::isfinite(clockTime)) {
        log::Error("AudioSource on \"" + Name() + "\": refused a non-finite start time");
        return;
    }
    if (!clip_ || !clip_->IsPlayable()) {
        log::Error("AudioSource on \"" + Name() + "\": clip \"" + (clip_ ? clip_->name : "") +
                   "\" has no samples, rate or channels; nothing plays");
        return;
    }
    start_ = clockTime;
    // An earlier end time is dropped, so SetScheduledEndTime has to be called after this. The
    // start sample is kept, so a position set beforehand takes effect.
    end_.reset();
}

void AudioSource::SetScheduledEndTime(double clockTime) {
    if (!std::isfinite(clockTime)) {
        log::Error("AudioSource on \"" + Name() + "\": refused a non-finite end time");
        return;
    }
    end_ = clockTime;
}

void AudioSource::Stop() {
    start_.reset();
    end_.reset();
    startSample_ = 0;
}

bool AudioSource::IsPlaying() const {
    if (!start_ || !clip_ || !clip_->IsPlayable()) {
        return false;
    }
    const double now = AudioClock::Time();
    // The end time is exclusive: at exactly that time the source no longer plays.
    if (now < *start_ || (end_ && now >= *end_)) {
        return false;
    }
    return loop_ || startSample_ + ElapsedSamples() < clip_->samples;
}

bool AudioSource::IsPlayingOrScheduled() const {
    if (start_ && AudioClock::Time() < *start_ && clip_ && clip_->IsPlayable()) {
        // A pending start counts only if some playing time follows: start 5.0 with end 4.0 gives
        // false.
        return !end_ || *end_ > *start_;
    }
    return IsPlaying();
}

void AudioSource::Describe(Schema<AudioSource>& s) {
    s.Computed(
        "clip",
        [](const AudioSource& source) {
            return AssetRef<AudioClip>(source.clipKey_, source.clip_);
        },
        [](AudioSource& source, const AssetRef<AudioClip>& clip) {
            // Goes through SetClip, so assigning the clip from data also stops the source and
            // resets its position.
            source.SetClip(clip.Shared(), clip.Key());
        });
    s.Computed("volume", &AudioSource::Volume, &AudioSource::SetVolume);
    s.Computed("mute", &AudioSource::Mute, &AudioSource::SetMute);
    s.Computed("loop", &AudioSource::Loop, &AudioSource::SetLoop);
}

}  // namespace engine
