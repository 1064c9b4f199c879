#pragma once

#include <array>
#include <cstdint>
#include <deque>
#include <string>

#include "engine/scene/Component.h"
#include "engine/schema/Schema.h"
#include "engine/tween/Tween.h"
#include "foundation/contracts/audiofx/ISoundsQueueManager.h"

namespace game {

class ISounds;

enum class ScaleType : std::int32_t { Major = 0, Minor = 1 };

// The twelve keys as semitones above C.
enum class MusicalKey : std::int32_t {
    C = 0,
    CsDb = 1,
    D = 2,
    DsEb = 3,
    E = 4,
    F = 5,
    FsGb = 6,
    G = 7,
    GsAb = 8,
    A = 9,
    AsBb = 10,
    B = 11,
};

// Spaces out burst sounds on the "Audio" template: each queue plays one sound per tick of a
// real-time timer that ends after half a second with nothing to play. It plays through the
// sound facade on the same object.
class SoundsQueueManager : public engine::Component, public ISoundsQueueManager {
public:
    static constexpr float MAX_TWEEN_DURATION = 0.5f;
    static constexpr int kScaleNotes = 7;

    ScaleType currentScale = ScaleType::Major;
    MusicalKey currentKey = MusicalKey::C;

    static void Describe(engine::Schema<SoundsQueueManager>& s);
    // The scale's seven notes in semitones: the key, then the running sum of its steps.
    static std::array<int, kScaleNotes> GetSemitonesForScale(ScaleType scale, MusicalKey key);

    void TryEnqueueCurrencySound(std::string_view soundEvent, int everyNthSound, float interval,
                                 float randomAmount) override;
    void TryEnqueueResourceSound(std::string_view soundEvent, int everyNthMelody, float delay,
                                 float random) override;
    void SpammingMelodicCurrencySoundCount(std::string_view soundEvent, int everyNthMelody,
                                           float delay, float random) override;
    void QueueAndPlaySounds(std::string_view soundEvent, int amount, float interval) override;
    void ClearSoundQueue(float delay) override;
    void ClearMelodicQueue(float delay) override;

    bool IsPlayingSoundQueue() const { return currency_.running; }
    bool IsPlayingMelodyQueue() const { return melody_.running; }

protected:
    void OnDisable() override;
    void OnDestroy() override;

private:
    struct QueuedSound {
        std::string soundEvent;
        float pitchSemitone = 0.0f;
        float delay = 0.0f;
    };
    struct Loop {
        std::deque<QueuedSound> queue;
        bool running = false;
        float idle = 0.0f;
        engine::Tween timer;
        std::vector<engine::Tween> clears;
    };

    void Enqueue(Loop& loop, QueuedSound sound, float interval);
    void StartLoop(Loop& loop, float interval);
    void Tick(Loop& loop, float interval);
    void EndLoop(Loop& loop);
    void ClearAfter(Loop& loop, float delay);
    void AddMelodyStep(std::string_view soundEvent, float delay);
    ISounds* Sounds();

    Loop currency_;
    Loop melody_;
    float randomAmount_ = 0.0f;
    int soundCallCounter_ = 0;
    int melodyCallCounter_ = 0;
    int currentMelodyStep_ = 0;
};

}  // namespace game
