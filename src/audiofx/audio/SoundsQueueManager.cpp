/*
 * Runs two independent queues, one for currency bursts and one for melody steps, through the same
 * loop code. Enqueue appends a sound and StartLoop sets up a repeating timer if none is running;
 * Tick then plays one entry per period and calls EndLoop after enough idle time. The public calls
 * differ in how they filter by counter and choose the pitch. Timers and delayed clears capture
 * this object and a loop by reference, so OnDestroy has to kill them.
 */
#include "audiofx/audio/SoundsQueueManager.h"

#include <algorithm>

#include "engine/random/Random.h"
#include "engine/tween/TweenManager.h"
#include "foundation/contracts/audiofx/ISounds.h"

namespace game {
namespace {

// Gaps in semitones between neighbouring notes. The seventh gap leads back to the octave and is
// not read by GetSemitonesForScale, which needs six gaps for seven notes.
constexpr std::array<int, 7> kMajorSteps{2, 2, 1, 2, 2, 2, 1};
constexpr std::array<int, 7> kMinorSteps{2, 1, 2, 2, 1, 2, 2};

// Whole numbers of 1 or more; anything else counts every call.
bool IsNth(int counter, int everyNth) {
    // The first test also keeps a zero divisor away from the remainder. With everyNth 3, calls 3,
    // 6 and 9 pass.
    return everyNth <= 1 || counter % everyNth == 0;
}

}  // namespace

void SoundsQueueManager::Describe(engine::Schema<SoundsQueueManager>& s) {
    s.Field("currentScale", &SoundsQueueManager::currentScale);
    s.Field("currentKey", &SoundsQueueManager::currentKey);
}

std::array<int, SoundsQueueManager::kScaleNotes> SoundsQueueManager::GetSemitonesForScale(
    ScaleType scale, MusicalKey key) {
    // C major gives 0, 2, 4, 5, 7, 9, 11. A minor starts at 9 and gives 9, 11, 12, 14, 16, 17, 19,
    // so notes can go beyond one octave above C.
    const std::array<int, 7>& steps = scale == ScaleType::Minor ? kMinorSteps : kMajorSteps;
    std::array<int, kScaleNotes> notes{};
    notes[0] = static_cast<int>(key);
    for (std::size_t i = 1; i < notes.size(); ++i) {
        notes[i] = notes[i - 1] + steps[i - 1];
    }
    return notes;
}

ISounds* SoundsQueueManager::Sounds() {
    return GetComponent<ISounds>();
}

void SoundsQueueManager::TryEnqueueCurrencySound(std::string_view soundEvent, int everyNthSound,
                                                 float interval, float randomAmount) {
    // Drawn before the counter check, so skipped calls use up a random number too. The result is a
    // plain semitone shift, not an index into the scale.
    const int pitch = engine::Random::Range(0, kScaleNotes);
    ++soundCallCounter_;
    if (!IsNth(soundCallCounter_, everyNthSound)) {
        return;
    }
    // One value serves the whole currency queue: the latest accepted call also sets the delay
    // spread of entries already waiting.
    randomAmount_ = std::max(randomAmount, 0.0f);
    Enqueue(currency_, {std::string(soundEvent), static_cast<float>(pitch), 0.0f}, interval);
}

void SoundsQueueManager::TryEnqueueResourceSound(std::string_view soundEvent, int, float delay,
                                                 float) {
    AddMelodyStep(soundEvent, delay);
}

void SoundsQueueManager::SpammingMelodicCurrencySoundCount(std::string_view soundEvent,
                                                           int everyNthMelody, float delay, float) {
    ++melodyCallCounter_;
    if (IsNth(melodyCallCounter_, everyNthMelody)) {
        AddMelodyStep(soundEvent, delay);
    }
}

void SoundsQueueManager::AddMelodyStep(std::string_view soundEvent, float delay) {
    const std::array<int, kScaleNotes> notes = GetSemitonesForScale(currentScale, currentKey);
    // The step outlives a cleared or stopped queue, so a melody carries on where it left off;
    // after step 6 it wraps to the key note.
    if (currentMelodyStep_ >= kScaleNotes) {
        currentMelodyStep_ = 0;
    }
    const int note = notes[static_cast<std::size_t>(currentMelodyStep_)];
    ++currentMelodyStep_;
    Enqueue(melody_, {std::string(soundEvent), static_cast<float>(note), 0.0f}, delay);
}

void SoundsQueueManager::QueueAndPlaySounds(std::string_view soundEvent, int amount,
                                            float interval) {
    for (int i = 0; i < amount; ++i) {
        currency_.queue.push_back({std::string(soundEvent), 0.0f, 0.0f});
    }
    StartLoop(currency_, interval);
}

void SoundsQueueManager::Enqueue(Loop& loop, QueuedSound sound, float interval) {
    loop.queue.push_back(std::move(sound));
    StartLoop(loop, interval);
}

void SoundsQueueManager::StartLoop(Loop& loop, float interval) {
    // A running loop keeps the period it started with; a different interval counts from the next
    // start.
    if (loop.running || loop.queue.empty()) {
        return;
    }
    // Must come before the flag is set, because the old timer's OnKill handler writes running =
    // false.
    loop.timer.Kill();
    loop.running = true;
    loop.idle = 0.0f;
    // A timer needs a positive period; a tick per frame is the fastest it can go.
    const float period = std::max(interval, 0.0f);
    // A scene load ends every tween; the loop then counts as stopped and restarts with the next
    // queued sound.
    loop.timer = engine::TweenManager::Current()
                     .RepeatingTimer(
                         period, [this, &loop, period] { Tick(loop, period); }, -1, true)
                     .SetTarget(*this)
                     .OnKill([&loop] { loop.running = false; });
}

void SoundsQueueManager::Tick(Loop& loop, float interval) {
    // Idle time grows by the nominal period. At 0.25 s, the second empty tick after the last sound
    // reaches 0.5 and ends the loop.
    loop.idle += interval;
    if (!loop.queue.empty()) {
        loop.idle = 0.0f;
        // Taken out of the queue before playing; without a facade the entry is simply dropped.
        const QueuedSound sound = std::move(loop.queue.front());
        loop.queue.pop_front();
        ISounds* sounds = Sounds();
        if (!sound.soundEvent.empty() && sounds != nullptr) {
            engine::SoundParameters parameters;
            parameters.pitchSemitones = sound.pitchSemitone;
            if (&loop == &currency_) {
                parameters.startDelay = engine::Random::Range(0.0f, randomAmount_);
            }
            sounds->Play2D(sound.soundEvent, parameters);
        }
    }
    if (loop.idle >= MAX_TWEEN_DURATION) {
        EndLoop(loop);
    }
}

void SoundsQueueManager::EndLoop(Loop& loop) {
    loop.running = false;
    // The handle leaves the loop before the kill, so loop.timer is already empty when OnKill runs.
    // Queued entries stay and wait for the next StartLoop.
    engine::Tween timer = std::exchange(loop.timer, engine::Tween());
    timer.Kill();
}

void SoundsQueueManager::ClearAfter(Loop& loop, float delay) {
    // Drops finished clears so the list does not grow with each request. A pending clear wipes
    // whatever is queued when it fires, including sounds added after the request.
    std::erase_if(loop.clears, [](const engine::Tween& clear) { return !clear.IsActive(); });
    loop.clears.push_back(engine::TweenManager::Current()
                              .DelayedCall(
                                  std::max(delay, 0.0f),
                                  [this, &loop] {
                                      loop.queue.clear();
                                      EndLoop(loop);
                                  },
                                  true)
                              .SetTarget(*this));
}

void SoundsQueueManager::ClearSoundQueue(float delay) {
    ClearAfter(currency_, delay);
}

void SoundsQueueManager::ClearMelodicQueue(float delay) {
    ClearAfter(melody_, delay);
}

void SoundsQueueManager::OnDisable() {
    EndLoop(currency_);
    EndLoop(melody_);
}

void SoundsQueueManager::OnDestroy() {
    OnDisable();
    for (Loop* loop : {&currency_, &melody_}) {
        for (engine::Tween& clear : loop->clears) {
            clear.Kill();
        }
    }
}

}  // namespace game
