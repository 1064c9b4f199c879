#pragma once

#include <filesystem>

#include "engine/storage/SqliteStoredSettings.h"

namespace engine {

// Opens the settings database the way a player's device needs it: a file that is not a
// database (damaged, or something else in its place) is kept aside under a timestamped name,
// never deleted, and a fresh database is started; the log says where the old file went. A
// save folder or file that cannot be written is reported as read-only, not as damaged.
SqliteStoredSettings::OpenResult OpenOrRecoverSettings(const std::filesystem::path& file,
                                                       SqliteStoredSettingsOptions options = {});

}  // namespace engine
