#pragma once

#include <cstdint>
#include <string>

namespace engine {

template <typename T>
class Schema;

// Sound data as a headless run knows it: how many samples per channel, at what rate, in how
// many channels.
struct AudioClip {
    std::string name;
    std::int64_t samples = 0;
    int frequency = 0;
    int channels = 1;

    // Seconds; 0 for a clip that cannot play.
    double Length() const;
    // Samples, rate and channels all above 0.
    bool IsPlayable() const { return samples > 0 && frequency > 0 && channels > 0; }

    static void Describe(Schema<AudioClip>& s);
};

}  // namespace engine
