/*
 * Creates a uniquely named temporary folder and writes one serialized player record into its
 * settings store, so a game can start from it; the folder is left for the caller to remove.
 */
#pragma once

#include <stdlib.h>

#include <filesystem>
#include <stdexcept>
#include <string>

#include "engine/storage/SqliteStoredSettings.h"
#include "engine/storage/WriteBatch.h"
#include "flow/composition/PlatformHost.h"
#include "persistence/records/GameSaveDataV2.h"

namespace bench {

// A new save folder holding a player past the first lessons, whose start goes to hub play.
inline std::filesystem::path NewHubSave() {
    std::string pattern =
        (std::filesystem::temp_directory_path() / "ashcamp-bench-XXXXXX").string();
    // mkdtemp overwrites the X's in place, so the string must be writable and is the real path
    // only after this call.
    if (::mkdtemp(pattern.data()) == nullptr) {
        throw std::runtime_error("cannot create a save folder");
    }
    const std::filesystem::path folder = pattern;
    game::GameSaveDataV2 record;
    record.completedLevel = 3;
    record.completedTutorials.push_back("BreakingResourceTutorial");
    auto opened = engine::SqliteStoredSettings::Open(folder / game::PlatformHost::kSettingsFile);
    engine::WriteBatch batch;
    batch.SetString(game::GameSaveDataV2::Type().Key(), game::GameSaveDataV2::Type().Write(record));
    // The order matters: the store is checked before it is used, and the flush runs only once the
    // batch applied. Any failure throws.
    if (!opened.settings || !opened.settings->Apply(batch).Ok() || !opened.settings->Flush().Ok()) {
        throw std::runtime_error("cannot store the hub save");
    }
    return folder;
}

}  // namespace bench
