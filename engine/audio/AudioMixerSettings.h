#pragma once

#include <string>
#include <vector>

namespace engine {

template <typename T>
class Schema;

// A mixer as data: its groups (what sources output to) and its exposed parameters with their
// default levels in dB.
struct AudioMixerSettings {
    struct Parameter {
        std::string name;
        float defaultDb = 0.0f;
        static void Describe(Schema<Parameter>& s);
    };

    std::string name;
    std::vector<std::string> groups;
    std::vector<Parameter> parameters;

    static void Describe(Schema<AudioMixerSettings>& s);
};

}  // namespace engine
