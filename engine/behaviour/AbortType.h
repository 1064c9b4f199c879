#pragma once

#include "engine/schema/Schema.h"

namespace engine::behaviour {

// Which running branches a composite's conditions may stop when their result changes: its
// own later children (Self), branches after it under a common parent (LowerPriority), or
// both.
enum class AbortType { None = 0, Self = 1, LowerPriority = 2, Both = 3 };

constexpr bool AbortsSelf(AbortType type) {
    return type == AbortType::Self || type == AbortType::Both;
}
constexpr bool AbortsLowerPriority(AbortType type) {
    return type == AbortType::LowerPriority || type == AbortType::Both;
}

}  // namespace engine::behaviour

namespace engine {

// Tree assets name abort kinds: "none", "self", "lowerPriority", "both".
template <>
struct JsonConverter<behaviour::AbortType> {
    static void Write(const behaviour::AbortType& value, JsonValue& out, WriteContext& context);
    static bool Read(const JsonValue& in, behaviour::AbortType& value, ReadContext& context);
    static bool IsTypeDefault(const behaviour::AbortType& value) {
        return value == behaviour::AbortType::None;
    }
};

}  // namespace engine
