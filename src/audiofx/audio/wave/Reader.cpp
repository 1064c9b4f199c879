/*
 * Walks the chunks of a RIFF wave stream, either to collect header values, cues and labels
 * (GetMetadata) or to reduce the samples to a fixed number of average levels (GetDataChunk). Both
 * rely on ReadHeader, which leaves the stream at the chunk's body, and then seek on by the
 * declared size, so a body reader may stop early. Chunk order matters: the sample count needs the
 * format chunk first, and labels need the cue chunk first.
 */
#include "audiofx/audio/wave/Reader.h"

#include <algorithm>
#include <bit>
#include <cctype>
#include <cstdlib>
#include <fstream>
#include <istream>
#include <system_error>

#include "engine/core/Log.h"

namespace game::wave {
namespace {

// Limits for the two chunk walks, so that a file made of many tiny chunks still comes to an end.
constexpr int kMaxChunks = 1001;
constexpr int kMaxChunksBeforeData = 99;
// ReadCues takes three 4-byte fields and skips 12 bytes, which makes up this size.
constexpr std::uint32_t kCuePointBytes = 24;

struct ChunkHeader {
    std::string id;  // upper case
    std::uint32_t size = 0;
    std::uint64_t start = 0;

    // Summed in 64 bits, so a size near the 32-bit limit cannot wrap. A chunk at 12 with size 5
    // has its body end at 25 and the next chunk at 26.
    std::uint64_t BodyEnd() const { return start + 8 + size; }
    // Odd chunks carry a pad byte.
    std::uint64_t Next() const { return BodyEnd() + (size & 1U); }
};

std::uint64_t Position(std::istream& fs) {
    // A failed stream reports -1, which is turned into 0 here.
    const auto position = fs.tellg();
    return position < 0 ? 0 : static_cast<std::uint64_t>(position);
}

void SeekTo(std::istream& fs, std::uint64_t position) {
    // A short read leaves the fail bit set, and seekg would then do nothing.
    fs.clear();
    fs.seekg(static_cast<std::streamoff>(position));
}

// False when fewer than the 8 header bytes remain.
bool ReadHeader(std::istream& fs, std::uint64_t fileSize, ChunkHeader& header) {
    header.start = Position(fs);
    // The limit is the end of the file for chunks and the end of the list for label entries.
    if (header.start + 8 > fileSize) {
        return false;
    }
    header.id = Reader::GetString(fs, 4);
    // Lets "fmt " match "FMT ". GetString trims NUL bytes but not blanks, so three-letter ids keep
    // their trailing blank in comparisons.
    std::transform(header.id.begin(), header.id.end(), header.id.begin(),
                   [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    header.size = Reader::GetUInt(fs, 4);
    return true;
}

void ReadFormat(std::istream& fs, const ChunkHeader& chunk, Metadata& data,
                const std::string& path) {
    // The six fields read below take 16 bytes. Returning early leaves them as they were, and with
    // zeros the sample count also comes out as 0.
    if (chunk.size < 16) {
        engine::log::Error("[Wave Reader] " + path + ": a format chunk of " +
                           std::to_string(chunk.size) + " bytes is too short");
        return;
    }
    data.compressionCode = Reader::GetUInt(fs, 2);
    data.channelCount = Reader::GetUInt(fs, 2);
    data.sampleRate = Reader::GetUInt(fs, 4);
    data.avgBytesPerSec = Reader::GetUInt(fs, 4);
    data.blockAlign = Reader::GetUInt(fs, 2);
    data.bitRate = Reader::GetUInt(fs, 2);
}

void ReadCues(std::istream& fs, const ChunkHeader& chunk, Metadata& data, const std::string& path) {
    if (chunk.size < 4) {
        engine::log::Error("[Wave Reader] " + path + ": a cue chunk without its count");
        return;
    }
    std::uint32_t count = Reader::GetUInt(fs, 4);
    // The claimed count is cut to what the chunk can hold before anything is allocated. A chunk of
    // 52 bytes has room for (52 - 4) / 24 = 2 cues, even if it claims 5.
    const std::uint32_t room = (chunk.size - 4) / kCuePointBytes;
    if (count > room) {
        engine::log::Warning("[Wave Reader] " + path + ": the cue chunk claims " +
                             std::to_string(count) + " cue points and holds " +
                             std::to_string(room));
        count = room;
    }
    std::vector<Cue> cues(count);
    for (Cue& cue : cues) {
        cue.ID = Reader::GetUInt(fs, 4);
        cue.position = Reader::GetUInt(fs, 4);
        cue.dataChunkID = Reader::GetUInt(fs, 4);
        fs.ignore(12);
    }
    // Set even when the list is empty, and a later cue chunk replaces an earlier one.
    data.cues = std::move(cues);
}

// Labels go to the cue entries in their order; labels beyond the entries are ignored.
void ReadLabels(std::istream& fs, const ChunkHeader& list, Metadata& data,
                const std::string& path) {
    if (list.size < 4) {
        return;
    }
    std::string type = Reader::GetString(fs, 4);
    std::transform(type.begin(), type.end(), type.begin(),
                   [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    if (type != "ADTL") {
        return;
    }
    std::uint64_t remaining = list.size - 4;
    std::size_t labelled = 0;
    ChunkHeader sub;
    while (remaining >= 8 && ReadHeader(fs, list.BodyEnd(), sub)) {
        const std::uint64_t taken = 8 + static_cast<std::uint64_t>(sub.size) + (sub.size & 1U);
        if (sub.BodyEnd() > list.BodyEnd()) {
            engine::log::Error("[Wave Reader] " + path + ": a \"" + sub.id +
                               "\" entry runs past its list");
            return;
        }
        // Matching is by order: the first label goes to the first cue and overwrites its ID. The
        // size test keeps size - 4 from wrapping; an entry of 10 bytes has a 4-byte ID and 6 bytes
        // of text.
        if (sub.id == "LABL" && data.cues && labelled < data.cues->size() && sub.size >= 4) {
            Cue& cue = (*data.cues)[labelled++];
            cue.ID = Reader::GetUInt(fs, 4);
            cue.name = Reader::GetString(fs, static_cast<int>(sub.size - 4));
        }
        // An odd last entry may lack its pad byte, so both the seek and the subtraction are
        // capped. With 13 bytes remaining and an entry of size 5, taken is 14 and remaining ends
        // at 0.
        SeekTo(fs, std::min(sub.Next(), list.BodyEnd()));
        remaining -= std::min(taken, remaining);
    }
}

}  // namespace

std::optional<Metadata> Reader::GetMetadata(const std::filesystem::path& path) {
    std::error_code error;
    if (!std::filesystem::is_regular_file(path, error)) {
        engine::log::Error("Couldn't locate file: " + path.string());
        return std::nullopt;
    }
    const std::string extension = path.extension().string();
    if (extension != ".wav" && extension != ".bwf") {
        engine::log::Warning("Only extensions .wav and .bwf are supported for reading metadata: " +
                             path.string());
        return std::nullopt;
    }
    const std::uint64_t fileSize = std::filesystem::file_size(path, error);
    std::ifstream fs(path, std::ios::binary);
    // The error code still holds the result of file_size, so a failed size query is caught here
    // together with a failed open.
    if (error || !fs) {
        engine::log::Error("Couldn't locate file: " + path.string());
        return std::nullopt;
    }
    Metadata data;
    data.filename = path.filename().string();
    int chunks = 0;
    while (Position(fs) < fileSize) {
        if (++chunks > kMaxChunks) {
            engine::log::Error("Cancelled infinite loop upon reading wave file metadata... " +
                               path.string());
            break;
        }
        // A false return ends the walk but keeps what was read, so a returned record does not
        // prove that the whole file was well formed.
        if (!ReadNextChunk(fs, fileSize, data, path.string())) {
            break;
        }
    }
    // Worked out after the walk, because count and rate come from different chunks. 88200 frames
    // at 44100 give 2 s.
    data.duration = data.sampleRate > 0
                        ? static_cast<float>(data.sampleCount) / static_cast<float>(data.sampleRate)
                        : 0.0F;
    return data;
}

bool Reader::ReadNextChunk(std::istream& fs, std::uint64_t fileSize, Metadata& data,
                           const std::string& path) {
    ChunkHeader chunk;
    if (!ReadHeader(fs, fileSize, chunk)) {
        SeekTo(fs, fileSize);  // a trailing pad byte or stray bytes
        return false;
    }
    // The RIFF chunk encloses the others, so its body is not skipped: after the 4-byte type the
    // stream stands at the first inner chunk. It is also handled before the end-of-file check on
    // chunk bodies.
    if (chunk.id == "RIFF") {
        data.fileBytes = chunk.size + 8;
        if (chunk.start + 12 > fileSize) {
            engine::log::Error("[Wave Reader] " + path + ": the RIFF header is cut short");
            return false;
        }
        data.riffTypeID = GetString(fs, 4);
        return true;
    }
    if (chunk.BodyEnd() > fileSize) {
        engine::log::Error("[Wave Reader] " + path + ": the \"" + chunk.id + "\" chunk of " +
                           std::to_string(chunk.size) + " bytes runs past the end of the file");
        return false;
    }
    if (chunk.id == "FMT ") {
        ReadFormat(fs, chunk, data, path);
    } else if (chunk.id == "DATA") {
        // Whole bytes per sample, from the earlier format chunk. With 16 bits and 2 channels,
        // 176400 bytes make 88200 samples or 44100 frames. Fewer than 8 bits would give a zero
        // divisor, hence the test below.
        const std::uint32_t bytesPerSample = data.bitRate / 8;
        data.sampleCount = data.channelCount == 0 || bytesPerSample == 0
                               ? 0
                               : (chunk.size / bytesPerSample) / data.channelCount;
    } else if (chunk.id == "CUE ") {
        ReadCues(fs, chunk, data, path);
    } else if (chunk.id == "LIST") {
        ReadLabels(fs, chunk, data, path);
    }
    // Goes by the declared size, wherever the body reader stopped. The cap covers an odd last
    // chunk without its pad byte.
    SeekTo(fs, std::min(chunk.Next(), fileSize));
    return true;
}

std::optional<std::vector<std::int32_t>> Reader::GetDataChunk(std::istream& fs,
                                                              std::uint64_t fileSize,
                                                              int arraySize) {
    std::uint32_t compression = 0;
    std::uint32_t channels = 0;
    std::uint32_t bits = 0;
    ChunkHeader chunk;
    for (int walked = 0; walked < kMaxChunksBeforeData && ReadHeader(fs, fileSize, chunk);
         ++walked) {
        if (chunk.id == "RIFF") {
            fs.ignore(4);
            continue;
        }
        if (chunk.BodyEnd() > fileSize) {
            return std::nullopt;
        }
        if (chunk.id == "FMT " && chunk.size >= 16) {
            compression = GetUInt(fs, 2);
            channels = GetUInt(fs, 2);
            // Skips sample rate, average byte rate and block align (4 + 4 + 2 bytes) to reach the
            // bits per sample.
            fs.ignore(10);
            bits = GetUInt(fs, 2);
        } else if (chunk.id == "DATA") {
            // Compression 1 is PCM. If no format chunk came before the data, the zeros fail this
            // test; at least 8 bits also keeps the divisor below from being zero.
            if (compression != 1 || channels == 0 || bits < 8 || arraySize <= 0) {
                return std::nullopt;
            }
            const std::uint32_t frames = chunk.size / (channels * (bits / 8));
            // Whole frames per entry, counted in samples of all channels. For 1000 stereo frames
            // and 300 entries that is 3 * 2 = 6 samples, and the last 100 frames go unused. With
            // more entries than frames it is 0 and each level is 0.
            const std::uint32_t perEntry =
                (frames / static_cast<std::uint32_t>(arraySize)) * channels;
            // Never past the chunk, whatever the sample width claims.
            std::uint64_t left = chunk.size / 2;
            std::vector<std::int32_t> entries(static_cast<std::size_t>(arraySize), 0);
            for (std::int32_t& entry : entries) {
                const std::uint64_t count = std::min<std::uint64_t>(perEntry, left);
                left -= count;
                std::int64_t sum = 0;
                for (std::uint64_t i = 0; i < count; ++i) {
                    // Widened to int first, so -32768 becomes 32768 rather than overflowing 16
                    // bits. Channels are averaged together.
                    sum += std::abs(static_cast<int>(GetInt16(fs)));
                }
                entry = count > 0
                            ? static_cast<std::int32_t>(sum / static_cast<std::int64_t>(count))
                            : 0;
            }
            return entries;
        }
        SeekTo(fs, std::min(chunk.Next(), fileSize));
    }
    return std::nullopt;
}

std::string Reader::GetString(std::istream& fs, int byteNum) {
    std::string text(static_cast<std::size_t>(std::max(byteNum, 0)), '\0');
    fs.read(text.data(), static_cast<std::streamsize>(text.size()));
    // Cuts the text to the bytes actually read; after that, NULs are stripped from both ends while
    // inner ones stay.
    text.resize(static_cast<std::size_t>(std::max<std::streamsize>(fs.gcount(), 0)));
    const std::size_t first = text.find_first_not_of('\0');
    if (first == std::string::npos) {
        return {};
    }
    return text.substr(first, text.find_last_not_of('\0') - first + 1);
}

std::array<std::uint8_t, 4> Reader::ReadBytes(std::istream& fs, int num) {
    // Zero-filled, so a short read yields zeros in the missing high bytes with no other sign to
    // the caller. The clamp keeps the read within the array.
    std::array<std::uint8_t, 4> bytes{};
    fs.read(reinterpret_cast<char*>(bytes.data()), std::clamp(num, 0, 4));
    return bytes;
}

std::uint32_t Reader::GetUInt(std::istream& fs, int byteNum) {
    const std::array<std::uint8_t, 4> bytes = ReadBytes(fs, byteNum);
    // The lowest byte comes first: 44 AC 00 00 in hex gives AC44, which is 44100.
    return static_cast<std::uint32_t>(bytes[0]) | (static_cast<std::uint32_t>(bytes[1]) << 8U) |
           (static_cast<std::uint32_t>(bytes[2]) << 16U) |
           (static_cast<std::uint32_t>(bytes[3]) << 24U);
}

std::uint8_t Reader::GetByte(std::istream& fs) {
    return ReadBytes(fs, 1)[0];
}

std::int16_t Reader::GetInt16(std::istream& fs) {
    return static_cast<std::int16_t>(GetUInt(fs, 2));
}

std::int32_t Reader::GetInt32(std::istream& fs) {
    return static_cast<std::int32_t>(GetUInt(fs, 4));
}

float Reader::GetFloat(std::istream& fs) {
    return std::bit_cast<float>(GetUInt(fs, 4));
}

std::int32_t Reader::GetInt24(std::istream& fs) {
    // The three bytes fill the top of the word so that their highest bit becomes the sign. The
    // result is therefore 256 times the 24-bit value: FF FF FF gives -256.
    return static_cast<std::int32_t>(GetUInt(fs, 3) << 8U);
}

}  // namespace game::wave
