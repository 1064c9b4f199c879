#pragma once

#include <string_view>

namespace game {

// Spaces out sounds that arrive in bursts (icons landing in the HUD): one queued sound per
// tick of a real-time timer. The melody queue climbs a scale one step per sound; the currency
// queue plays at random pitches. The every-N-th arguments are whole numbers of 1 or more.
class ISoundsQueueManager {
public:
    virtual ~ISoundsQueueManager() = default;
    virtual void TryEnqueueCurrencySound(std::string_view soundEvent, int everyNthSound,
                                         float interval, float randomAmount) = 0;
    // Every call queues one melody step; the N-th and random arguments have no effect.
    virtual void TryEnqueueResourceSound(std::string_view soundEvent, int everyNthMelody,
                                         float delay, float random) = 0;
    // One melody step for every N-th call.
    virtual void SpammingMelodicCurrencySoundCount(std::string_view soundEvent, int everyNthMelody,
                                                   float delay, float random) = 0;
    virtual void QueueAndPlaySounds(std::string_view soundEvent, int amount, float interval) = 0;
    // After `delay` seconds of real time the queue is emptied and its loop ends.
    virtual void ClearSoundQueue(float delay) = 0;
    virtual void ClearMelodicQueue(float delay) = 0;
};

}  // namespace game
