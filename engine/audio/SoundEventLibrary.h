#pragma once

#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/ISoundEventSource.h"
#include "engine/audio/SoundInstance.h"
#include "engine/audio/SoundParameters.h"
#include "engine/audio/SoundRecord.h"
#include "engine/core/RecentRecords.h"

namespace engine {

// Plays sound events by key and keeps the latest plays and stops in order (kRecordsKept at
// least). A play gives the new
// sound's id, or 0 when nothing plays: an empty key or event does nothing, a key without an
// event or an event whose clip cannot play is logged once per key. Non-finite or out-of-range
// parameters are logged and replaced by their neutral values.
//
// Sounds start after their delay on the audio clock and, unless they loop, end when their clip
// has run out at their pitch. Update, called every frame with unscaled time, moves attached
// sounds with their transform, reads live intensities, runs fade-outs and drops ended sounds.
class SoundEventLibrary {
public:
    static constexpr std::size_t kRecordsKept = 4096;

    explicit SoundEventLibrary(ISoundEventSource& events) : events_(events) {}

    int Play2D(std::string_view key, const SoundParameters& parameters = {});
    int PlayAt(std::string_view key, const Vector3& position,
               const SoundParameters& parameters = {});
    int PlayAttached(std::string_view key, Transform& target,
                     const SoundParameters& parameters = {});
    // Fades out every other music over fadeOutOthers seconds.
    int PlayMusic(std::string_view key, float fadeOutOthers,
                  const SoundParameters& parameters = {});

    // Fades out the sounds attached to the target; 0 s stops them at once.
    void StopAt(const Transform& target, float fadeOut);
    void StopAll(float fadeOut = 0.0f);
    // Fades out the sounds of that event played in that mode; 0 s stops them at once.
    void StopEvent(std::string_view key, SoundMode mode, float fadeOut);

    void Update(float unscaledDeltaTime);

    const std::vector<SoundInstance>& Playing() const { return playing_; }
    // Null when the sound is not playing (any more).
    const SoundInstance* Find(int id) const;
    const std::vector<SoundRecord>& Records() const { return records_.Kept(); }

private:
    struct Placement {
        SoundMode mode;
        Vector3 position;
        Transform* attached;
    };

    int Start(std::string_view key, const Placement& placement, const SoundParameters& parameters);
    std::shared_ptr<const SoundEvent> Playable(std::string_view key);
    void ReportOnce(std::string_view key, const std::string& message);
    void FadeOut(SoundInstance& sound, float seconds);
    float CheckedFade(float seconds);
    SoundRecord StopRecord(SoundMode mode, const Vector3& position, float fadeOut) const;

    ISoundEventSource& events_;
    std::vector<SoundInstance> playing_;
    RecentRecords<SoundRecord> records_{kRecordsKept};
    std::set<std::string, std::less<>> reported_;
    int nextId_ = 1;
};

}  // namespace engine
