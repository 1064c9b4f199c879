#pragma once

#include <filesystem>

#include "engine/storage/WriteBatch.h"
#include "flow/composition/GameSession.h"
#include "persistence/records/GameSaveDataV2.h"

namespace game::session_test {

// A session over the shipped data with its own save folder; the SDK's endpoint is closed, so
// it starts on its defaults.
inline PlatformOptions ShippedOptions(const std::filesystem::path& saveFolder) {
    PlatformOptions options;
    options.dataFolder = ASHCAMP_SOURCE_DIR "/data";
    options.saveFolder = saveFolder;
    options.vantrelEndpoint = "http://127.0.0.1:1";
    options.device.appVersion = "1.0.0";
    return options;
}

// Stores the progress of a player past the tutorial, so the flow loads the camp; false when
// the stored settings refuse it.
inline bool StoreHubPlayer(GameSession& session) {
    GameSaveDataV2 record;
    record.completedLevel = 3;
    record.completedTutorials.push_back("BreakingResourceTutorial");
    engine::WriteBatch batch;
    batch.SetString(GameSaveDataV2::Type().Key(), GameSaveDataV2::Type().Write(record));
    return session.Host().Settings().Apply(batch).Ok();
}

}  // namespace game::session_test
