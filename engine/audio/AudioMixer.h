#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/AudioMixerSettings.h"
#include "engine/core/RecentRecords.h"

namespace engine {

// A named output of a mixer that sources send to.
struct AudioMixerGroup {
    std::string mixer;
    std::string name;
};

// Exposed float parameters in dB, starting at their defaults from data, and the groups sources
// output to. Write attempts are logged in order for tests: the latest kWritesKept at least, as
// a volume is written every frame.
class AudioMixer {
public:
    struct Write {
        std::string parameter;
        float valueDb = 0.0f;
        bool accepted = false;
        bool operator==(const Write&) const = default;
    };

    static constexpr std::size_t kWritesKept = 4096;

    explicit AudioMixer(const AudioMixerSettings& settings);

    const std::string& Name() const { return name_; }
    // False (logged) for a name the mixer does not expose or a non-finite value; nothing changes.
    bool SetFloat(std::string_view parameter, float valueDb);
    // None for a name the mixer does not expose.
    std::optional<float> GetFloat(std::string_view parameter) const;
    // Null (logged) for a group the mixer does not have.
    std::shared_ptr<const AudioMixerGroup> FindGroup(std::string_view name) const;

    const std::vector<Write>& Writes() const { return writes_.Kept(); }

private:
    std::string name_;
    std::map<std::string, float, std::less<>> parameters_;
    std::map<std::string, std::shared_ptr<const AudioMixerGroup>, std::less<>> groups_;
    RecentRecords<Write> writes_{kWritesKept};
};

}  // namespace engine
