/*
 * Derives a clip's length and binds its fields to the schema.
 */
#include "engine/audio/AudioClip.h"

#include "engine/schema/Schema.h"

namespace engine {

double AudioClip::Length() const {
    // The playable check also keeps the divisor above zero; 96000 samples at 48000 give 2.0.
    return IsPlayable() ? static_cast<double>(samples) / frequency : 0.0;
}

void AudioClip::Describe(Schema<AudioClip>& s) {
    s.Field("name", &AudioClip::name);
    s.Field("samples", &AudioClip::samples);
    s.Field("frequency", &AudioClip::frequency);
    s.Field("channels", &AudioClip::channels);
}

}  // namespace engine
