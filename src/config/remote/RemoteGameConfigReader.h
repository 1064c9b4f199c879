#pragma once

#include <string_view>

#include "config/remote/RemoteGameConfig.h"
#include "engine/schema/JsonValue.h"
#include "engine/schema/Record.h"

namespace game {

// Reads remote configuration JSON over config, normally a record just made with the
// defaults. Members the JSON lacks keep their values, unknown members are ignored, a list
// carried by the JSON replaces the current list, and a member that does not read (wrong type,
// out of range) is logged and keeps its value while the rest applies. JSON that does not parse
// or is not an object changes nothing and is logged as an error.
engine::ReadResult ApplyRemoteJson(std::string_view json, RemoteGameConfig& config);
engine::ReadResult ApplyRemoteJson(const engine::JsonValue& json, RemoteGameConfig& config);

// A record with the defaults and the JSON read over them.
RemoteGameConfig ReadRemoteGameConfig(std::string_view json);

}  // namespace game
