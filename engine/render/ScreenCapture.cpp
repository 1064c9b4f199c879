/*
 * Builds a blank PNG in memory and writes it to a file. EncodeBlankPng joins the signature, an
 * IHDR chunk, one IDAT chunk with the compressed rows and an IEND chunk, in the order the format
 * requires. CaptureScreenshot takes an empty result as a refused size.
 */
#include "engine/render/ScreenCapture.h"

#include <zlib.h>

#include <array>
#include <cstdint>
#include <fstream>
#include <vector>

#include "engine/core/Log.h"

namespace engine {
namespace {

void PutBigEndian(std::string& out, std::uint32_t value) {
    // Highest byte first, as PNG stores its integers: 13 becomes 0, 0, 0, 13.
    for (int shift = 24; shift >= 0; shift -= 8) {
        out += static_cast<char>((value >> shift) & 0xFFU);
    }
}

// Length, type, data and the CRC over type and data.
void PutChunk(std::string& out, const char (&type)[5], const std::string& data) {
    // The length leaves out the type: IHDR states 13 even though its CRC spans 17 bytes.
    PutBigEndian(out, static_cast<std::uint32_t>(data.size()));
    const std::string typed = std::string(type, 4) + data;
    out += typed;
    const auto crc =
        crc32(0L, reinterpret_cast<const Bytef*>(typed.data()), static_cast<uInt>(typed.size()));
    PutBigEndian(out, static_cast<std::uint32_t>(crc));
}

// Every row is its filter byte (none) and zeroed pixels, deflated row by row.
std::string DeflatedBlankRows(int width, int height) {
    // Four bytes a pixel plus the filter byte: width 2 gives 9 bytes. The rows are all alike, so
    // one buffer serves them all.
    const std::vector<Bytef> row(static_cast<std::size_t>(width) * 4 + 1, 0);
    z_stream stream{};
    if (deflateInit(&stream, Z_BEST_COMPRESSION) != Z_OK) {
        return {};
    }
    std::string out;
    std::array<Bytef, 16384> buffer{};
    for (int y = 0; y < height; ++y) {
        stream.next_in = const_cast<Bytef*>(row.data());
        stream.avail_in = static_cast<uInt>(row.size());
        // Only the last row finishes the stream, so the rows together form a single zlib stream.
        const int flush = y + 1 == height ? Z_FINISH : Z_NO_FLUSH;
        // A full output buffer may mean more is pending, so deflate runs again until it leaves
        // room; by then the row's input is used up.
        do {
            stream.next_out = buffer.data();
            stream.avail_out = static_cast<uInt>(buffer.size());
            deflate(&stream, flush);
            out.append(reinterpret_cast<const char*>(buffer.data()),
                       buffer.size() - stream.avail_out);
        } while (stream.avail_out == 0);
    }
    deflateEnd(&stream);
    return out;
}

}  // namespace

std::string EncodeBlankPng(int width, int height) {
    if (width < 1 || height < 1 || width > kMaxCaptureSide || height > kMaxCaptureSide) {
        return {};
    }
    std::string png("\x89PNG\r\n\x1a\n", 8);
    std::string header;
    PutBigEndian(header, static_cast<std::uint32_t>(width));
    PutBigEndian(header, static_cast<std::uint32_t>(height));
    // The explicit length keeps the zero bytes, the first of which would otherwise end the string.
    header += std::string("\x08\x06\x00\x00\x00", 5);  // 8-bit RGBA, deflate, no interlace
    PutChunk(png, "IHDR", header);
    PutChunk(png, "IDAT", DeflatedBlankRows(width, height));
    PutChunk(png, "IEND", {});
    return png;
}

bool HeadlessScreenCapture::CaptureScreenshot(const std::filesystem::path& file, int width,
                                              int height) {
    ++captures_;
    const std::string png = EncodeBlankPng(width, height);
    if (png.empty()) {
        log::Error("[ScreenCapture] no capture of " + std::to_string(width) + " x " +
                   std::to_string(height) + " pixels: each side must be 1 to " +
                   std::to_string(kMaxCaptureSide));
        return false;
    }
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out.write(png.data(), static_cast<std::streamsize>(png.size()));
    // A failed open shows up here too, as the stream stays in its failed state through the write.
    if (!out) {
        log::Error("[ScreenCapture] cannot write " + file.string());
        return false;
    }
    return true;
}

}  // namespace engine
