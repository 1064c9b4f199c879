/*
 * Creates, parses, prints and hashes 128-bit identifiers. A new one is built from two 64-bit words
 * drawn from a RandomSource, either the caller's or a process-wide one that is made on first use
 * and can be swapped at run time. Parse and ToString walk the bytes in the same order, so text
 * written by one reads back to the same value in the other.
 */
#include "engine/math/Guid.h"

#include <memory>
#include <random>
#include <utility>

#include "engine/math/MathDetail.h"

namespace engine {
namespace {

Guid::RandomSource MakeDefaultSource() {
    // std::function needs a copyable callable, and sharing the engine makes copies of the function
    // continue one sequence instead of each replaying it.
    auto engine = std::make_shared<std::mt19937_64>(std::random_device{}());
    return [engine] { return (*engine)(); };
}

Guid::RandomSource& ProcessSource() {
    static Guid::RandomSource source = MakeDefaultSource();
    return source;
}

bool IsHyphenPosition(std::size_t i) {
    return i == 8 || i == 13 || i == 18 || i == 23;
}

}  // namespace

Guid Guid::NewGuid() {
    return NewGuid(ProcessSource());
}

Guid Guid::NewGuid(const RandomSource& source) {
    std::array<std::uint8_t, 16> bytes{};
    for (int half = 0; half < 2; ++half) {
        std::uint64_t word = source();
        for (int i = 0; i < 8; ++i) {
            // Shifting takes the low byte first whatever the machine's byte order, so a seeded
            // source gives the same GUID everywhere.
            bytes[half * 8 + i] = static_cast<std::uint8_t>(word & 0xFF);
            word >>= 8;
        }
    }
    // Bytes 6 and 8 lose six random bits here: 0xAB in byte 6 becomes 0x4B, and 0xFF in byte 8
    // becomes 0xBF.
    bytes[6] = static_cast<std::uint8_t>((bytes[6] & 0x0F) | 0x40);  // version 4
    bytes[8] = static_cast<std::uint8_t>((bytes[8] & 0x3F) | 0x80);  // RFC variant
    return Guid{bytes};
}

void Guid::SetRandomSource(RandomSource source) {
    ProcessSource() = source ? std::move(source) : MakeDefaultSource();
}

std::optional<Guid> Guid::Parse(std::string_view text) {
    const bool hyphenated = text.size() == 36;
    if (!hyphenated && text.size() != 32) {
        return std::nullopt;
    }
    // Two digits a byte; the hyphens fall between bytes, so they are stepped over there.
    std::array<std::uint8_t, 16> bytes{};
    std::size_t at = 0;
    for (auto& byte : bytes) {
        if (hyphenated && IsHyphenPosition(at)) {
            if (text[at] != '-') {
                return std::nullopt;
            }
            ++at;
        }
        const int high = detail::HexDigitValue(text[at]);
        // Reading at + 1 stays in bounds because 16 pairs plus any hyphens use up exactly 32 or 36
        // characters.
        const int low = detail::HexDigitValue(text[at + 1]);
        if (high < 0 || low < 0) {
            return std::nullopt;
        }
        byte = static_cast<std::uint8_t>(high << 4 | low);
        at += 2;
    }
    return Guid{bytes};
}

std::string Guid::ToString() const {
    constexpr char digits[] = "0123456789abcdef";
    std::string text;
    text.reserve(36);
    for (std::size_t i = 0; i < bytes_.size(); ++i) {
        if (i == 4 || i == 6 || i == 8 || i == 10) {
            text += '-';
        }
        text += digits[bytes_[i] >> 4];
        text += digits[bytes_[i] & 0xF];
    }
    return text;
}

}  // namespace engine

std::size_t std::hash<engine::Guid>::operator()(const engine::Guid& guid) const noexcept {
    std::uint64_t high = 0;
    std::uint64_t low = 0;
    for (int i = 0; i < 8; ++i) {
        high = (high << 8) | guid.Bytes()[i];
        low = (low << 8) | guid.Bytes()[8 + i];
    }
    // Multiplying one half first keeps the XOR from cancelling: otherwise every GUID with equal
    // halves would hash the same value, 0.
    return std::hash<std::uint64_t>{}(high ^ (low * 0x9e3779b97f4a7c15ULL));
}
