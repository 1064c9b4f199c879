#include "engine/core/Log.h"
#include "persistence/backend/ILogger.h"
#include "persistence/backend/SecretScrubber.h"

namespace game::gamekit {

void EngineKitLogger::Info(std::string_view message) {
    engine::log::Info(ScrubSecrets(message));
}

void EngineKitLogger::Warning(std::string_view message) {
    engine::log::Warning(ScrubSecrets(message));
}

void EngineKitLogger::Error(std::string_view message) {
    engine::log::Error(ScrubSecrets(message));
}

}  // namespace game::gamekit
