/*
 * Checks the PNG bytes that EncodeBlankPng produces and the files that HeadlessScreenCapture
 * writes. The first test takes the bytes apart with Chunks, which reads its numbers through
 * BigEndian, and inflates the image data with zlib to look at every pixel. The second compares a
 * written file with the encoder's output byte for byte, then feeds the capture requests it must
 * refuse.
 */
#include <gtest/gtest.h>
#include <zlib.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/render/ScreenCapture.h"
#include "tests/engine/storage/TempFolder.h"

namespace engine {
namespace {

// Without the unsigned char cast, a byte of 0x80 or more would sign-extend where char is signed
// and overwrite the upper bits. The bytes 00 00 07 80 give 7, then 7 * 256 + 128 = 1920.
std::uint32_t BigEndian(const std::string& bytes, std::size_t at) {
    std::uint32_t value = 0;
    for (std::size_t i = 0; i < 4; ++i) {
        value = value << 8 | static_cast<unsigned char>(bytes[at + i]);
    }
    return value;
}

struct Chunk {
    std::string type;
    std::string data;
};

// Splits the file into its chunks, checking each one's CRC.
std::vector<Chunk> Chunks(const std::string& png) {
    std::vector<Chunk> chunks;
    std::size_t at = 8;
    // Twelve bytes is the smallest chunk: length, type and CRC of four bytes each around empty
    // data.
    while (at + 12 <= png.size()) {
        const std::uint32_t length = BigEndian(png, at);
        // The CRC covers type and data but not the length, so both are cut out as one string.
        const std::string typed = png.substr(at + 4, 4 + length);
        const auto crc = crc32(0L, reinterpret_cast<const Bytef*>(typed.data()),
                               static_cast<uInt>(typed.size()));
        EXPECT_EQ(BigEndian(png, at + 8 + length), crc) << typed.substr(0, 4);
        chunks.push_back({typed.substr(0, 4), typed.substr(4)});
        at += 12 + length;
    }
    EXPECT_EQ(at, png.size());
    return chunks;
}

TEST(BlankPng, IsAValidImageOfTheAskedSizeWithEveryPixelTransparentBlack) {
    struct Case {
        int width;
        int height;
    };
    for (const Case& c : {Case{1, 1}, Case{3, 2}, Case{1920, 1080}}) {
        const std::string png = EncodeBlankPng(c.width, c.height);
        ASSERT_EQ(png.substr(0, 8), std::string("\x89PNG\r\n\x1a\n", 8));
        const auto chunks = Chunks(png);
        ASSERT_EQ(chunks.size(), 3U);
        EXPECT_EQ(chunks[0].type, "IHDR");
        EXPECT_EQ(BigEndian(chunks[0].data, 0), static_cast<std::uint32_t>(c.width));
        EXPECT_EQ(BigEndian(chunks[0].data, 4), static_cast<std::uint32_t>(c.height));
        // The explicit length keeps the zero bytes, at which a plain literal would end.
        EXPECT_EQ(chunks[0].data.substr(8), std::string("\x08\x06\x00\x00\x00", 5));
        EXPECT_EQ(chunks[1].type, "IDAT");
        EXPECT_EQ(chunks[2].type, "IEND");
        // A row is one filter byte and four bytes per pixel: a 3x2 image has rows of 13 bytes, 26
        // in all.
        const std::size_t rowBytes = static_cast<std::size_t>(c.width) * 4 + 1;
        // The spare byte lets a stream that is one byte too long show up as a wrong size. The 0xFF
        // fill means that a zero counted below was really written by uncompress.
        std::vector<Bytef> pixels(rowBytes * static_cast<std::size_t>(c.height) + 1, 0xFF);
        uLongf size = static_cast<uLongf>(pixels.size());
        ASSERT_EQ(
            uncompress(pixels.data(), &size, reinterpret_cast<const Bytef*>(chunks[1].data.data()),
                       static_cast<uLong>(chunks[1].data.size())),
            Z_OK);
        ASSERT_EQ(size, rowBytes * static_cast<std::size_t>(c.height));
        pixels.resize(size);
        EXPECT_EQ(std::count(pixels.begin(), pixels.end(), 0), static_cast<long>(size));
    }
}

TEST(HeadlessScreenCapture, WritesTheFileAndCountsEveryCaptureEvenARefusedOne) {
    const auto folder = MakeFreshFolder("ashcamp-capture-");
    LogCapture log;
    HeadlessScreenCapture capture;
    EXPECT_TRUE(capture.CaptureScreenshot(folder / "shot.png", 4, 4));
    std::ifstream in(folder / "shot.png", std::ios::binary);
    const std::string written(std::istreambuf_iterator<char>(in), {});
    EXPECT_EQ(written, EncodeBlankPng(4, 4));

    struct Refused {
        std::filesystem::path file;
        int width;
        int height;
    };
    for (const Refused& c :
         {Refused{folder / "none.png", 0, 10}, Refused{folder / "huge.png", kMaxCaptureSide + 1, 1},
          Refused{folder / "no-folder" / "x.png", 2, 2}}) {
        EXPECT_FALSE(capture.CaptureScreenshot(c.file, c.width, c.height)) << c.file;
        EXPECT_FALSE(std::filesystem::exists(c.file));
    }
    // The accepted capture counts along with the three refused ones, while the log holds three
    // lines.
    EXPECT_EQ(capture.CaptureCount(), 4);
    EXPECT_EQ(log.Count("[ScreenCapture]"), 3);
    std::filesystem::remove_all(folder);
}

}  // namespace
}  // namespace engine
