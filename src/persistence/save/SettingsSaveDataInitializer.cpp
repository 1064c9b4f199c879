/*
 * Builds the settings record for a new installation. Create starts from the record's defaults,
 * marks the first launch as done, then asks the graphics service for the frame rate of the
 * remotely configured kind.
 */
#include "persistence/save/SettingsSaveDataInitializer.h"

#include <stdexcept>

#include "engine/core/Log.h"
#include "foundation/contracts/persistence/SettingsSaveData.h"

namespace game {

const SaveRecordType& SettingsSaveDataInitializer::RecordType() const {
    return SettingsSaveData::Type();
}

std::shared_ptr<SaveData> SettingsSaveDataInitializer::Create() {
    auto settings = std::make_shared<SettingsSaveData>();
    settings->firstLaunchDone = true;
    const FramerateTypeId framerate =
        configsService_.RemoteGameConfig().androidDefaultTargetFramerate;
    // Only out_of_range is handled; another exception leaves Create and no record is returned.
    try {
        settings->targetFramerate = graphicsQualityService_.GetFramerate(framerate);
    } catch (const std::out_of_range& error) {
        // A remote value outside the kinds keeps the record's own frame rate.
        engine::log::Error(std::string("[SettingsSaveDataInitializer] ") + error.what());
    }
    return settings;
}

}  // namespace game
