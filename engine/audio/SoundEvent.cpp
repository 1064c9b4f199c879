/*
 * Binds the members of a sound event to the field names under which the schema handles them as
 * data.
 */
#include "engine/audio/SoundEvent.h"

#include "engine/schema/Schema.h"

namespace engine {

void SoundEvent::Describe(Schema<SoundEvent>& s) {
    s.Field("name", &SoundEvent::name);
    s.Field("clip", &SoundEvent::clip);
    s.Field("volume", &SoundEvent::volume);
    s.Field("pitch", &SoundEvent::pitch);
    s.Field("loop", &SoundEvent::loop);
    s.Field("outputGroup", &SoundEvent::outputGroup);
}

}  // namespace engine
