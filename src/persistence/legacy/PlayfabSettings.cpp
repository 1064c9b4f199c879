/*
 * Loads the legacy cloud's settings from one JSON text in the stored settings, starting from the
 * defaults of the member initializers.
 */
#include "persistence/legacy/PlayfabSettings.h"

#include "engine/core/Log.h"
#include "engine/schema/Record.h"
#include "engine/storage/StoredSettings.h"

namespace game {

void PlayfabSettings::Describe(engine::Schema<PlayfabSettings>& schema) {
    // These names are the keys of the stored JSON, so a renamed one no longer matches settings
    // already stored.
    schema.Field("titleId", &PlayfabSettings::titleId);
    schema.Field("endpoint", &PlayfabSettings::endpoint);
    schema.Field("requestTimeoutSeconds", &PlayfabSettings::requestTimeoutSeconds);
}

PlayfabSettings PlayfabSettings::Load(const engine::IStoredSettings& settings) {
    PlayfabSettings loaded;
    const std::string text = settings.GetString(kSettingKey);
    if (text.empty()) {
        return loaded;
    }
    // A failed read is only logged; the caller gets a settings object either way.
    const engine::ReadResult read = engine::FromJson(text, loaded);
    if (!read.Ok()) {
        engine::log::Error(std::string("[Playfab] The setting \"") + kSettingKey +
                           "\" does not read, the defaults apply: " + read.error);
    }
    return loaded;
}

}  // namespace game
