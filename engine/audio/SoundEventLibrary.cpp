/*
 * Turns play and stop calls into a list of sounds in progress and a log of records; the code here
 * keeps state and outputs no audio itself. The play calls meet in Start, which looks up the event,
 * resolves the parameters, stamps the clock and adds one record and one sound. Stop calls log a
 * record, put a fade on the matching sounds and drop those already at zero. Update then carries
 * the remaining fades down frame by frame, so a sound stopped with a fade stays in the list until
 * its fade reaches 0 or its end time passes.
 */
#include "engine/audio/SoundEventLibrary.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/AudioClock.h"
#include "engine/core/Log.h"

namespace engine {
namespace {

// The value when it is finite and at least `least`; otherwise the neutral value, logged.
float Checked(std::string_view key, const char* what, float value, float least, float neutral) {
    if (std::isfinite(value) && value >= least) {
        return value;
    }
    log::Error("SoundEventLibrary: \"" + std::string(key) + "\" got " + what + " " +
               std::to_string(value) + "; " + std::to_string(neutral) + " is used");
    return neutral;
}

}  // namespace

int SoundEventLibrary::Play2D(std::string_view key, const SoundParameters& parameters) {
    return Start(key, {SoundMode::Flat, Vector3::zero, nullptr}, parameters);
}

int SoundEventLibrary::PlayAt(std::string_view key, const Vector3& position,
                              const SoundParameters& parameters) {
    return Start(key, {SoundMode::AtPosition, position, nullptr}, parameters);
}

// The position taken here is only the starting one; Update refreshes it from the attached
// transform.
int SoundEventLibrary::PlayAttached(std::string_view key, Transform& target,
                                    const SoundParameters& parameters) {
    return Start(key, {SoundMode::Attached, target.Position(), &target}, parameters);
}

int SoundEventLibrary::PlayMusic(std::string_view key, float fadeOutOthers,
                                 const SoundParameters& parameters) {
    // Checked before anything is faded, so a key that cannot play leaves the current music
    // running.
    if (!Playable(key)) {
        return 0;
    }
    const float fade = CheckedFade(fadeOutOthers);
    for (SoundInstance& sound : playing_) {
        // Music already fading is passed over: it keeps its rate and gets no second stop record.
        if (sound.mode == SoundMode::Music && !sound.IsFadingOut()) {
            SoundRecord record = StopRecord(SoundMode::Music, sound.position, fade);
            record.key = sound.key;
            record.instance = sound.id;
            records_.Add(std::move(record));
            FadeOut(sound, fade);
        }
    }
    // Erased after the loop, since removing elements inside it would invalidate the iteration.
    // With a fade of 0 s the old music is gone before the new one is added.
    std::erase_if(playing_, [](const SoundInstance& sound) { return sound.fade <= 0.0f; });
    // Started last, so the loop above cannot fade the new music and its record follows those of
    // the stops it caused.
    return Start(key, {SoundMode::Music, Vector3::zero, nullptr}, parameters);
}

std::shared_ptr<const SoundEvent> SoundEventLibrary::Playable(std::string_view key) {
    if (key.empty()) {
        return nullptr;
    }
    auto event = events_.FindEvent(key);
    if (!event) {
        ReportOnce(key, "no sound event \"" + std::string(key) + "\"; nothing plays");
        return nullptr;
    }
    // An empty event is a deliberate silence and is not logged, unlike a missing event or an
    // unplayable clip.
    if (event->IsEmpty()) {
        return nullptr;
    }
    if (!event->clip.IsPlayable()) {
        ReportOnce(key, "sound event \"" + std::string(key) + "\" has clip \"" + event->clip.name +
                            "\" without samples, rate or channels; nothing plays");
        return nullptr;
    }
    return event;
}

// Both kinds of message share one set of keys, so a key reported as missing is not logged again if
// its event later turns up with an unplayable clip.
void SoundEventLibrary::ReportOnce(std::string_view key, const std::string& message) {
    if (reported_.insert(std::string(key)).second) {
        log::Error("SoundEventLibrary: " + message);
    }
}

int SoundEventLibrary::Start(std::string_view key, const Placement& placement,
                             const SoundParameters& parameters) {
    const auto event = Playable(key);
    if (!event) {
        return 0;
    }
    SoundRecord record;
    record.mode = placement.mode;
    record.key = std::string(key);
    record.position = placement.position;
    record.startDelay = Checked(key, "start delay", parameters.startDelay, 0.0f, 0.0f);
    // The lowest finite float as the bound lets every finite value through, negative semitones
    // included.
    record.pitchSemitones = Checked(key, "pitch semitones", parameters.pitchSemitones,
                                    -std::numeric_limits<float>::max(), 0.0f);
    // The bound is the smallest positive normal float, so zero and negative ratios become 1. The
    // end time below divides by the resulting pitch.
    record.pitchRatio =
        Checked(key, "pitch ratio", parameters.pitchRatio, std::numeric_limits<float>::min(), 1.0f);
    record.volumeRatio = Checked(key, "volume ratio", parameters.volumeRatio, 0.0f, 1.0f);
    // Twelve semitones double the pitch: an event pitch of 1.5 with 12 semitones and a ratio of 1
    // gives 1.5 * 2 * 1 = 3.
    record.pitch =
        Checked(key, "event pitch", event->pitch, std::numeric_limits<float>::min(), 1.0f) *
        std::exp2(record.pitchSemitones / 12.0f) * record.pitchRatio;
    record.volume = Checked(key, "event volume", event->volume, 0.0f, 1.0f) * record.volumeRatio;
    record.clockTime = AudioClock::Time();
    // Ids count up from 1, which leaves 0 free to mean that nothing plays.
    record.instance = nextId_++;

    SoundInstance sound;
    sound.id = record.instance;
    sound.key = record.key;
    sound.mode = placement.mode;
    sound.position = placement.position;
    sound.attached = Ref<Transform>(placement.attached);
    sound.outputGroup = event->outputGroup;
    sound.startTime = record.clockTime + record.startDelay;
    // Pitch shortens or stretches the run: a clip length of 3 at pitch 2 ends 1.5 after startTime.
    // A looping sound gets no end and leaves the list only through a stop.
    if (!event->loop) {
        sound.endTime = sound.startTime + event->clip.Length() / record.pitch;
    }
    sound.pitch = record.pitch;
    sound.volume = record.volume;
    sound.intensitySource = parameters.intensity;
    // The record is moved away here, so everything the sound takes from it has to be copied before
    // this line.
    records_.Add(std::move(record));
    playing_.push_back(std::move(sound));
    return playing_.back().id;
}

// A negative or non-finite time becomes 0, which FadeOut treats as an immediate stop.
float SoundEventLibrary::CheckedFade(float seconds) {
    return Checked("fade-out", "seconds", seconds, 0.0f, 0.0f);
}

SoundRecord SoundEventLibrary::StopRecord(SoundMode mode, const Vector3& position,
                                          float fadeOut) const {
    SoundRecord record;
    record.action = SoundRecord::Action::Stop;
    record.mode = mode;
    record.position = position;
    record.fadeOut = fadeOut;
    record.clockTime = AudioClock::Time();
    return record;
}

void SoundEventLibrary::FadeOut(SoundInstance& sound, float seconds) {
    if (seconds <= 0.0f) {
        sound.fade = 0.0f;
        return;
    }
    // A later, longer stop does not slow down a fade already running.
    sound.fadeRate = std::max(sound.fadeRate, sound.fade / seconds);
}

void SoundEventLibrary::StopAt(const Transform& target, float fadeOut) {
    const float fade = CheckedFade(fadeOut);
    // Logged whether or not a sound is attached to the target; the other stop calls below log
    // unconditionally too.
    records_.Add(StopRecord(SoundMode::AtTransform, target.Position(), fade));
    for (SoundInstance& sound : playing_) {
        if (sound.attached.Get() == &target) {
            FadeOut(sound, fade);
        }
    }
    std::erase_if(playing_, [](const SoundInstance& sound) { return sound.fade <= 0.0f; });
}

void SoundEventLibrary::StopAll(float fadeOut) {
    const float fade = CheckedFade(fadeOut);
    records_.Add(StopRecord(SoundMode::All, Vector3::zero, fade));
    for (SoundInstance& sound : playing_) {
        FadeOut(sound, fade);
    }
    std::erase_if(playing_, [](const SoundInstance& sound) { return sound.fade <= 0.0f; });
}

void SoundEventLibrary::StopEvent(std::string_view key, SoundMode mode, float fadeOut) {
    const float fade = CheckedFade(fadeOut);
    SoundRecord record = StopRecord(mode, Vector3::zero, fade);
    record.key = key;
    records_.Add(std::move(record));
    for (SoundInstance& sound : playing_) {
        // Key and mode must both match, so the same event playing in another mode goes on.
        if (sound.key == key && sound.mode == mode) {
            FadeOut(sound, fade);
        }
    }
    std::erase_if(playing_, [](const SoundInstance& sound) { return sound.fade <= 0.0f; });
}

void SoundEventLibrary::Update(float unscaledDeltaTime) {
    // A negative or non-finite step counts as 0, so a fade can neither run backwards nor turn into
    // NaN.
    const float dt = std::isfinite(unscaledDeltaTime) ? std::max(unscaledDeltaTime, 0.0f) : 0.0f;
    const double now = AudioClock::Time();
    for (SoundInstance& sound : playing_) {
        // When the reference yields no transform, the sound stays at its last known position.
        if (const Transform* target = sound.attached.Get()) {
            sound.position = target->Position();
        }
        if (sound.intensitySource) {
            // Called even while the start delay is running. The callback must not play or stop
            // sounds on this library, as that would change the list being iterated.
            const float intensity = sound.intensitySource();
            if (!std::isfinite(intensity) && !sound.intensityReported) {
                sound.intensityReported = true;
                log::Error("SoundEventLibrary: \"" + sound.key +
                           "\" read a non-finite intensity; 0 is used");
            }
            sound.intensity = std::isfinite(intensity) ? intensity : 0.0f;
        }
        if (sound.IsFadingOut()) {
            sound.fade = std::max(0.0f, sound.fade - sound.fadeRate * dt);
        }
    }
    // Fades advance by the frame's delta, but ends are compared with the audio clock, so a step of
    // 0 still lets finished sounds go.
    std::erase_if(playing_, [now](const SoundInstance& sound) {
        return sound.fade <= 0.0f || (sound.endTime && now >= *sound.endTime);
    });
}

// The pointer leads into the list itself and holds only until the next play, stop or Update.
const SoundInstance* SoundEventLibrary::Find(int id) const {
    const auto it = std::find_if(playing_.begin(), playing_.end(),
                                 [id](const SoundInstance& sound) { return sound.id == id; });
    return it == playing_.end() ? nullptr : &*it;
}

}  // namespace engine
