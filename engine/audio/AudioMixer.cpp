/*
 * Builds parameter levels and group objects from settings, then serves them by name. Groups are
 * created once in the constructor and shared, so repeated lookups of a name give the same object.
 */
#include "engine/audio/AudioMixer.h"

#include <cmath>

#include "engine/core/Log.h"

namespace engine {

AudioMixer::AudioMixer(const AudioMixerSettings& settings) : name_(settings.name) {
    for (const auto& parameter : settings.parameters) {
        if (!std::isfinite(parameter.defaultDb)) {
            log::Error("AudioMixer \"" + name_ + "\": parameter \"" + parameter.name +
                       "\" has a non-finite default; 0 dB is used");
        }
        // With a duplicate name the last entry's default wins, and a non-finite default is
        // replaced here, so the stored levels start out finite.
        parameters_.insert_or_assign(
            parameter.name, std::isfinite(parameter.defaultDb) ? parameter.defaultDb : 0.0f);
    }
    for (const auto& group : settings.groups) {
        groups_.insert_or_assign(
            group, std::make_shared<const AudioMixerGroup>(AudioMixerGroup{name_, group}));
    }
}

bool AudioMixer::SetFloat(std::string_view parameter, float valueDb) {
    const auto it = parameters_.find(parameter);
    const bool accepted = it != parameters_.end() && std::isfinite(valueDb);
    // Recorded ahead of the early returns, so refused attempts appear in the log too, with
    // accepted false.
    writes_.Add({std::string(parameter), valueDb, accepted});
    if (it == parameters_.end()) {
        log::Error("AudioMixer \"" + name_ + "\": no exposed parameter \"" +
                   std::string(parameter) + "\"");
        return false;
    }
    // Unknown names have already returned, so only a non-finite value can get here unaccepted.
    if (!accepted) {
        log::Error("AudioMixer \"" + name_ + "\": refused a non-finite value for \"" +
                   std::string(parameter) + "\"");
        return false;
    }
    it->second = valueDb;
    return true;
}

std::optional<float> AudioMixer::GetFloat(std::string_view parameter) const {
    // An unknown name is an ordinary answer here and is not logged, unlike in SetFloat.
    const auto it = parameters_.find(parameter);
    return it == parameters_.end() ? std::nullopt : std::optional<float>(it->second);
}

std::shared_ptr<const AudioMixerGroup> AudioMixer::FindGroup(std::string_view name) const {
    const auto it = groups_.find(name);
    if (it == groups_.end()) {
        log::Error("AudioMixer \"" + name_ + "\": no group \"" + std::string(name) + "\"");
        return nullptr;
    }
    return it->second;
}

}  // namespace engine
