#pragma once

#include <array>
#include <compare>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

// 128-bit identifier. Bytes are kept in text order, so comparing two GUIDs matches an ordinal
// comparison of their lower-case texts.
class Guid {
public:
    // Source of random 64-bit words for new GUIDs; tests install a seeded one.
    using RandomSource = std::function<std::uint64_t()>;

    constexpr Guid() = default;
    explicit constexpr Guid(const std::array<std::uint8_t, 16>& bytes) : bytes_(bytes) {}

    static Guid Empty() { return Guid{}; }
    // A version-4 (random) GUID from the process-wide source.
    static Guid NewGuid();
    static Guid NewGuid(const RandomSource& source);
    // Replaces the process-wide source; an empty function restores the OS-seeded default.
    static void SetRandomSource(RandomSource source);

    // "xxxxxxxx-xxxx-xxxx-xxxx-xxxxxxxxxxxx" (36 lower-case characters) or 32 hex digits without
    // hyphens; either case. None for anything else.
    static std::optional<Guid> Parse(std::string_view text);

    // 36 lower-case characters in groups 8-4-4-4-12.
    std::string ToString() const;
    bool IsEmpty() const { return *this == Guid{}; }
    const std::array<std::uint8_t, 16>& Bytes() const { return bytes_; }

    constexpr auto operator<=>(const Guid&) const = default;

private:
    std::array<std::uint8_t, 16> bytes_{};
};

}  // namespace engine

template <>
struct std::hash<engine::Guid> {
    std::size_t operator()(const engine::Guid& guid) const noexcept;
};
