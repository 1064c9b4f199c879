/*
 * Converts abort kinds to and from their JSON names through one table indexed by the enum's value.
 */
#include "engine/behaviour/AbortType.h"

#include <array>
#include <string_view>

namespace engine {
namespace {

using behaviour::AbortType;

// The order must follow the enum's values: "lowerPriority" at index 2 is read as LowerPriority =
// 2. Reordering either side alone would silently change what stored trees mean.
constexpr std::array<std::string_view, 4> kNames = {"none", "self", "lowerPriority", "both"};

}  // namespace

void JsonConverter<AbortType>::Write(const AbortType& value, JsonValue& out, WriteContext&) {
    out = JsonValue::String(std::string(kNames[static_cast<std::size_t>(value)]));
}

bool JsonConverter<AbortType>::Read(const JsonValue& in, AbortType& value, ReadContext& context) {
    if (!in.IsString()) {
        return context.TypeMismatch(
            "an abort kind (\"none\", \"self\", \"lowerPriority\", \"both\")", in);
    }
    for (std::size_t i = 0; i < kNames.size(); ++i) {
        if (in.AsString() == kNames[i]) {
            value = static_cast<AbortType>(i);
            return true;
        }
    }
    return context.Fail("unknown abort kind \"" + in.AsString() + "\"");
}

}  // namespace engine
