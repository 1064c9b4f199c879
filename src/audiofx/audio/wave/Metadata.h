#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "audiofx/audio/wave/Cue.h"

namespace game::wave {

// What a wave file's header and cue chunks say about its clip.
struct Metadata {
    std::string filename;
    float duration = 0.0F;  // seconds
    std::uint32_t fileBytes = 0;
    std::string riffTypeID;
    std::uint32_t compressionCode = 0;
    std::uint32_t channelCount = 0;
    std::uint32_t sampleRate = 0;
    std::uint32_t avgBytesPerSec = 0;
    std::uint32_t blockAlign = 0;
    std::uint32_t bitRate = 0;      // bits per sample
    std::uint32_t sampleCount = 0;  // frames per channel
    std::int32_t maxSampleValue = 0;
    // None without a cue chunk.
    std::optional<std::vector<Cue>> cues;

    std::string GetAllMetadataAsString() const;
};

}  // namespace game::wave
