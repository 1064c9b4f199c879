/*
 * Accepts text only when it parses and its root is an object.
 */
#include "server/JsonText.h"

#include "engine/schema/JsonValue.h"

namespace localserver {

bool IsJsonObjectText(std::string_view text) {
    const engine::JsonParseResult parsed = engine::ParseJson(text);
    return parsed.Ok() && parsed.value.IsObject();
}

}  // namespace localserver
