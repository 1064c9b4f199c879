/*
 * Binds a mixer's name, groups and parameters to the schema; a parameter entry describes its own
 * name and default level separately.
 */
#include "engine/audio/AudioMixerSettings.h"

#include "engine/schema/Schema.h"

namespace engine {

void AudioMixerSettings::Parameter::Describe(Schema<Parameter>& s) {
    s.Field("name", &Parameter::name);
    s.Field("defaultDb", &Parameter::defaultDb);
}

void AudioMixerSettings::Describe(Schema<AudioMixerSettings>& s) {
    s.Field("name", &AudioMixerSettings::name);
    s.Field("groups", &AudioMixerSettings::groups);
    s.Field("parameters", &AudioMixerSettings::parameters);
}

}  // namespace engine
