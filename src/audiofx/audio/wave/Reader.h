#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <iosfwd>
#include <optional>
#include <string>
#include <vector>

#include "audiofx/audio/wave/Metadata.h"

namespace game::wave {

// Reads the header, cue points and cue labels of a RIFF/WAVE file, for authoring the music's
// sections; the running game never calls it. Files are outside input: every read stays within
// its chunk and the file, a chunk that claims more than the file holds ends the walk (logged
// with the path), and odd chunks are followed by their pad byte.
class Reader {
public:
    // None, logged, for a missing file or another extension than ".wav" or ".bwf" (exact).
    static std::optional<Metadata> GetMetadata(const std::filesystem::path& path);

    // One chunk at the stream's position into `data`, leaving the stream at the next one;
    // false, logged, when the chunk does not fit in the `fileSize` bytes of the stream.
    static bool ReadNextChunk(std::istream& fs, std::uint64_t fileSize, Metadata& data,
                              const std::string& path);
    // The mean absolute 16-bit sample of each of `arraySize` stretches of the data chunk;
    // none without a PCM data chunk within 99 chunks.
    static std::optional<std::vector<std::int32_t>> GetDataChunk(std::istream& fs,
                                                                 std::uint64_t fileSize,
                                                                 int arraySize);

    // `byteNum` bytes as UTF-8 text with NULs trimmed from both ends.
    static std::string GetString(std::istream& fs, int byteNum);
    // Up to four bytes, the missing upper ones 0.
    static std::array<std::uint8_t, 4> ReadBytes(std::istream& fs, int num);
    static std::uint32_t GetUInt(std::istream& fs, int byteNum);
    static std::uint8_t GetByte(std::istream& fs);
    static std::int16_t GetInt16(std::istream& fs);
    static std::int32_t GetInt32(std::istream& fs);
    static float GetFloat(std::istream& fs);
    // In the upper three bytes: the value times 256.
    static std::int32_t GetInt24(std::istream& fs);
};

}  // namespace game::wave
