/*
 * Joins the SDK's application version and the build number into one text. Version 1.4 with build
 * 12 gives "v1.4 (12)"; without SDK info it is "v (12)".
 */
#include "platform/GameVersion.h"

#include "engine/core/Log.h"
#include "foundation/contracts/persistence/DebugSaveData.h"
#include "foundation/contracts/platform/IVantrelWrapper.h"
#include "platform/sdk/VantrelInfo.h"

namespace game::Helper {

std::string GetGameVersion(const IVantrelWrapper& vantrel) {
    std::string version;
    if (const VantrelInfo* info = vantrel.GetVantrelInfo()) {
        version = info->gameVersion();
    } else {
        engine::log::Error("GetGameVersion: the SDK has not started; the version is unknown");
    }
    return "v" + version + " (" + std::to_string(DebugSaveData::GAME_BUILD) + ")";
}

}  // namespace game::Helper
