#pragma once

namespace game {

// Where a resource can be obtained; bit flags (no flag has the value 1).
enum class SourceType : int {
    None = 0,
    Gatherable = 2,
    Tradeable = 4,
    Convertable = 8,
    Unique = 16,
    Currency = 32,
};

constexpr int kAllSourceTypes = 2 | 4 | 8 | 16 | 32;

constexpr SourceType operator|(SourceType a, SourceType b) {
    return static_cast<SourceType>(static_cast<int>(a) | static_cast<int>(b));
}
constexpr bool HasSource(SourceType flags, SourceType flag) {
    return (static_cast<int>(flags) & static_cast<int>(flag)) != 0;
}

}  // namespace game
