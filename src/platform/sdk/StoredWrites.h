#pragma once

#include <string_view>

#include "engine/storage/StoredSettings.h"

namespace game {

// Applies the batch, then writes the stored settings to disk; a failure is logged with what
// was being stored, and the earlier values stay. True when both succeeded.
bool StoreAndFlush(engine::IStoredSettings& settings, const engine::WriteBatch& batch,
                   std::string_view what);
// Writes the stored settings to disk; a failure is logged.
bool FlushSettings(engine::IStoredSettings& settings, std::string_view what);

}  // namespace game
