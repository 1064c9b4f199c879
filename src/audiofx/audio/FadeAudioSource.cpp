/*
 * Steps an audio source's volume in a straight line to a target, once per frame.
 */
#include "audiofx/audio/FadeAudioSource.h"

#include <algorithm>

#include "engine/time/Time.h"

namespace game {

engine::Routine FadeAudioSource::StartFade(engine::AudioSource& audioSource, float duration,
                                           float targetVolume) {
    engine::AudioSource* source = &audioSource;
    // Taken before the first yield, since the source may be destroyed while the routine waits.
    const engine::LifetimeWatch alive = source->Watch();
    const float start = source->Volume();
    if (!(duration > 0.0f)) {
        source->SetVolume(targetVolume);
        co_return;
    }
    float elapsed = 0.0f;
    while (elapsed < duration) {
        elapsed += engine::Time::DeltaTime();
        // From 1.0 to 0.2 over 2 s, 0.5 s in gives 1.0 + 0.25 * -0.8 = 0.8; the clamp keeps a long
        // last frame from overshooting.
        source->SetVolume(start +
                          std::clamp(elapsed / duration, 0.0f, 1.0f) * (targetVolume - start));
        co_yield engine::NextFrame();
        if (alive.Expired()) {
            co_return;
        }
    }
}

}  // namespace game
