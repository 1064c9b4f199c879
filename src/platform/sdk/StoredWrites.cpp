/*
 * Turns each storage result into a plain bool and logs a failed one under the caller's own words
 * for the data.
 */
#include "platform/sdk/StoredWrites.h"

#include <string>

#include "engine/core/Log.h"

namespace game {

namespace {

bool Reported(const engine::StorageResult& result, std::string_view what) {
    if (!result) {
        engine::log::Error("[Vantrel] Could not store the " + std::string(what) + ": " +
                           result.Error());
    }
    return result.Ok();
}

}  // namespace

bool StoreAndFlush(engine::IStoredSettings& settings, const engine::WriteBatch& batch,
                   std::string_view what) {
    // The flush is skipped when the batch was not applied, so one call logs one failure at most.
    return Reported(settings.Apply(batch), what) && FlushSettings(settings, what);
}

bool FlushSettings(engine::IStoredSettings& settings, std::string_view what) {
    return Reported(settings.Flush(), what);
}

}  // namespace game
