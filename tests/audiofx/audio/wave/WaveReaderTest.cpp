/*
 * Builds small wave files in the temp directory and reads them back through Reader, checking
 * header values, cues, labels, the waveform and the log. The WaveFile calls append chunks and can
 * be chained; Write then puts the RIFF header in front and returns the path. Keep hands that path
 * to the fixture, which deletes the file after the test. Some files are malformed on purpose, to
 * show that a partial record is still returned.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "audiofx/audio/MusicSection.h"
#include "audiofx/audio/wave/Reader.h"
#include "engine/core/Log.h"

namespace game::wave {
namespace {

// A RIFF/WAVE file built chunk by chunk; odd chunks get their pad byte.
class WaveFile {
public:
    // The size field holds the body's length without the pad byte. "abc" is stored with size 3 but
    // takes 12 bytes: id, size, three letters and the pad. A reader that skips only 3 bytes would
    // start the next chunk one byte early.
    WaveFile& Chunk(const std::string& id, const std::string& body) {
        chunks_ += id + U32(static_cast<std::uint32_t>(body.size())) + body;
        if (body.size() % 2 == 1) {
            chunks_ += '\0';
        }
        return *this;
    }
    // 16-bit stereo PCM at 44,100 Hz.
    WaveFile& Format() {
        // The fields depend on each other: 2 channels of 2 bytes make a block of 4, and 44,100
        // blocks a second make 176,400 bytes.
        return Chunk("fmt ", U16(1) + U16(2) + U32(44100) + U32(176400) + U16(4) + U16(16));
    }
    WaveFile& Data(std::uint32_t bytes) { return Chunk("data", std::string(bytes, '\0')); }
    // A nonzero claimed count is written in place of the true one, so the chunk can promise more
    // points than it holds. Zero means the true count.
    WaveFile& Cues(const std::vector<std::uint32_t>& positions, std::uint32_t claimed = 0) {
        std::string body =
            U32(claimed != 0 ? claimed : static_cast<std::uint32_t>(positions.size()));
        for (std::size_t i = 0; i < positions.size(); ++i) {
            // One cue point takes 24 bytes: id, position, "data" and 12 zero bytes. Ids count up
            // from 1.
            body += U32(static_cast<std::uint32_t>(i + 1)) + U32(positions[i]) + "data" +
                    std::string(12, '\0');
        }
        return Chunk("cue ", body);
    }
    static std::string Label(std::uint32_t cueId, const std::string& text) {
        // The size covers the cue id and the text. Label(7, "intro") has a body of 4 + 5 = 9
        // bytes, so a pad byte follows that the size does not count.
        std::string body = U32(cueId) + text;
        std::string sub = "labl" + U32(static_cast<std::uint32_t>(body.size())) + body;
        return body.size() % 2 == 1 ? sub + '\0' : sub;
    }
    static std::string Note(const std::string& text) {
        std::string body = U32(1) + text;
        std::string sub = "note" + U32(static_cast<std::uint32_t>(body.size())) + body;
        return body.size() % 2 == 1 ? sub + '\0' : sub;
    }
    WaveFile& Labels(const std::string& entries) { return Chunk("LIST", "adtl" + entries); }
    // Appends bytes as they are, with no size or padding worked out, which allows broken chunks.
    WaveFile& Raw(const std::string& bytes) {
        chunks_ += bytes;
        return *this;
    }

    std::filesystem::path Write(const std::string& name) const {
        const std::filesystem::path path =
            std::filesystem::temp_directory_path() / ("ashcamp-wave-" + name);
        // The RIFF size counts the four letters of "WAVE" as well as the chunks. The stream is a
        // temporary, so the file is flushed and closed before the path is returned.
        std::ofstream(path, std::ios::binary)
            << "RIFF" << U32(static_cast<std::uint32_t>(chunks_.size() + 4)) << "WAVE" << chunks_;
        return path;
    }
    // Low byte first, as RIFF stores numbers: 441 is 0x1B9 and becomes B9 01 00 00.
    static std::string U32(std::uint32_t v) {
        return {static_cast<char>(v & 0xFF), static_cast<char>((v >> 8) & 0xFF),
                static_cast<char>((v >> 16) & 0xFF), static_cast<char>((v >> 24) & 0xFF)};
    }
    static std::string U16(std::uint16_t v) {
        return {static_cast<char>(v & 0xFF), static_cast<char>((v >> 8) & 0xFF)};
    }

private:
    std::string chunks_;
};

class WaveReaderTest : public ::testing::Test {
protected:
    // Cleaning up here also covers a test that a failed ASSERT ends early.
    ~WaveReaderTest() override {
        for (const auto& path : written) {
            std::filesystem::remove(path);
        }
    }
    std::filesystem::path Keep(std::filesystem::path path) {
        written.push_back(path);
        return path;
    }
    std::vector<std::filesystem::path> written;
    engine::LogCapture log;
};

TEST_F(WaveReaderTest, TheHeaderGivesTheSampleCountAndDuration) {
    const auto path = Keep(WaveFile().Format().Data(400000).Write("plain.wav"));
    const auto data = Reader::GetMetadata(path);
    ASSERT_TRUE(data.has_value());
    EXPECT_EQ(data->filename, "ashcamp-wave-plain.wav");
    EXPECT_EQ(data->riffTypeID, "WAVE");
    EXPECT_EQ(data->fileBytes, std::filesystem::file_size(path));
    EXPECT_EQ(data->channelCount, 2U);
    EXPECT_EQ(data->sampleRate, 44100U);
    EXPECT_EQ(data->bitRate, 16U);
    // 400,000 data bytes / 4 bytes a block = 100,000 samples per channel, and at 44,100 Hz that
    // lasts about 2.268 s.
    EXPECT_EQ(data->sampleCount, 100000U);
    EXPECT_NEAR(data->duration, 2.268F, 0.001F);
    EXPECT_FALSE(data->cues.has_value());
    EXPECT_TRUE(log.Entries().empty());
}

// A note, then two labels, the first of odd length: both land on the cues in order, and the
// odd "junk" chunk before them does not throw the walk off its pad byte.
TEST_F(WaveReaderTest, LabelsLandOnTheCuesInOrderPastNotesAndPadBytes) {
    const auto path = Keep(WaveFile()
                               .Format()
                               .Chunk("junk", "abc")
                               .Cues({441, 88200})
                               .Labels(WaveFile::Note("mood") + WaveFile::Label(7, "intro") +
                                       WaveFile::Label(9, "loop"))
                               .Data(400000)
                               .Write("cues.wav"));
    const auto data = Reader::GetMetadata(path);
    ASSERT_TRUE(data.has_value());
    ASSERT_TRUE(data->cues.has_value());
    ASSERT_EQ(data->cues->size(), 2U);
    EXPECT_EQ((*data->cues)[0].name, "intro");
    // The cue chunk stored ids 1 and 2. The labels are matched by order, not by id, and their own
    // ids 7 and 9 replace the stored ones.
    EXPECT_EQ((*data->cues)[0].ID, 7U);
    EXPECT_EQ((*data->cues)[0].position, 441U);
    EXPECT_EQ((*data->cues)[1].name, "loop");
    EXPECT_EQ((*data->cues)[1].ID, 9U);
    EXPECT_EQ((*data->cues)[1].position, 88200U);
    EXPECT_EQ(data->sampleCount, 100000U) << "the data chunk after the odd one";
    // The dataChunkID is the text "data" read as a little-endian number: 0x61746164 = 1635017060.
    EXPECT_EQ(data->GetAllMetadataAsString(),
              "ashcamp-wave-cues.wav\nDuration: 2.26757 s\nSize: " +
                  std::to_string(std::filesystem::file_size(path)) +
                  "\nRiff type ID: WAVE\nCompression code: 1\nChannel count: 2\n"
                  "Sample rate: 44100\nAvg bytes per sec: 176400\nBlock align: 4\nBitrate: 16\n"
                  "Sample count: 100000\nCues:\n"
                  " - ID: 7 - Name: intro - Position: 441 - dataChunkID: 1635017060\n"
                  " - ID: 9 - Name: loop - Position: 88200 - dataChunkID: 1635017060\n");

    // The cues feed the sections' durations.
    music::Section section;
    // With the intro starting at 0 and the stop 441 samples after the end, the intro and the outro
    // both last 441 / 44100 = 0.01 s.
    section.intro = 0;
    section.start = static_cast<std::int32_t>((*data->cues)[0].position);
    section.end = static_cast<std::int32_t>((*data->cues)[1].position);
    section.stop = section.end + 441;
    section.CalculateDurations(data->sampleRate);
    EXPECT_DOUBLE_EQ(section.introDuration, 0.01);
    EXPECT_DOUBLE_EQ(section.mainDuration, (88200.0 - 441.0) / 44100.0);
    EXPECT_DOUBLE_EQ(section.outroDuration, 0.01);
}

TEST_F(WaveReaderTest, FilesItCannotReadGiveNoneAndAreLogged) {
    // The extension check is case-sensitive: this file exists and has a valid format chunk, but is
    // refused for its name.
    const auto capitals = Keep(WaveFile().Format().Write("loud.WAV"));
    EXPECT_FALSE(Reader::GetMetadata(capitals).has_value());
    EXPECT_TRUE(log.Contains(
        engine::LogLevel::Warning,
        "Only extensions .wav and .bwf are supported for reading metadata: " + capitals.string()));
    const auto missing = std::filesystem::temp_directory_path() / "ashcamp-wave-none.wav";
    EXPECT_FALSE(Reader::GetMetadata(missing).has_value());
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "Couldn't locate file: " + missing.string()));
}

// Hostile files end with the record so far: every read stays inside the file.
TEST_F(WaveReaderTest, HostileFilesGiveTheRecordSoFar) {
    std::string junk;
    // 1,100 empty chunks are well formed, but more than the reader will walk through before it
    // gives up.
    for (int i = 0; i < 1100; ++i) {
        junk += "junk" + WaveFile::U32(0);
    }
    const struct {
        const char* name;
        WaveFile file;
        const char* logged;
        std::size_t cues;
    } cases[] = {
        {"endless.wav", WaveFile().Format().Raw(junk),
         "Cancelled infinite loop upon reading wave file metadata...", 0},
        {"cut.wav", WaveFile().Format().Raw("data" + WaveFile::U32(1000000) + "ab"),
         "runs past the end of the file", 0},
        {"cues.wav", WaveFile().Format().Cues({5}, 1000000), "claims 1000000 cue points", 1},
        {"labels.wav",
         WaveFile().Format().Cues({5}).Labels(WaveFile::Label(1, "a") + WaveFile::Label(2, "b")),
         "", 1},
    };
    for (const auto& c : cases) {
        // Without this, a message from an earlier case could satisfy the checks of a later one.
        log.Clear();
        const auto path = Keep(c.file.Write(c.name));
        const auto data = Reader::GetMetadata(path);
        ASSERT_TRUE(data.has_value()) << c.name;
        EXPECT_EQ(data->sampleRate, 44100U) << c.name << ": what was read is kept";
        EXPECT_EQ(data->cues ? data->cues->size() : 0U, c.cues) << c.name;
        if (*c.logged != '\0') {
            EXPECT_TRUE(log.Contains(c.logged)) << c.name;
            EXPECT_TRUE(log.Contains(path.string())) << c.name;
        }
    }
}

TEST_F(WaveReaderTest, TheWaveformIsTheMeanLoudnessOfEachStretch) {
    std::string samples;
    for (const std::int16_t s : {100, -300, 50, 50, -1000, 1000, 0, 0}) {
        // The cast keeps the two's complement bits: -300 becomes 0xFED4 and is written as D4 FE.
        samples += WaveFile::U16(static_cast<std::uint16_t>(s));
    }
    const auto path = Keep(WaveFile().Format().Chunk("data", samples).Write("shape.wav"));
    std::ifstream in(path, std::ios::binary);
    const auto waveform = Reader::GetDataChunk(in, std::filesystem::file_size(path), 2);
    ASSERT_TRUE(waveform.has_value());
    // Magnitudes are averaged, not signed values: (100 + 300 + 50 + 50) / 4 = 125 and (1000 + 1000
    // + 0 + 0) / 4 = 500. A signed mean would give -25 and 0.
    EXPECT_EQ(*waveform, (std::vector<std::int32_t>{125, 500}));
}

}  // namespace
}  // namespace game::wave
