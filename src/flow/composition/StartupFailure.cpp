/*
 * Logs every reported reason but keeps the first, replacing an empty one so Failed() turns true.
 */
#include "flow/composition/StartupFailure.h"

#include "engine/core/Log.h"

namespace game {

void StartupFailure::Report(const std::string& reason) {
    engine::log::Error("[Startup] The game cannot start: " + reason);
    if (reason_.empty()) {
        reason_ = reason.empty() ? "unknown reason" : reason;
    }
}

}  // namespace game
