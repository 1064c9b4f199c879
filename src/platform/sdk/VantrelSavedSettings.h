#pragma once

#include <filesystem>
#include <string>

#include "engine/schema/Schema.h"

namespace engine {
class IStoredSettings;
}

namespace game {

// The settings file "/VantrelSettings.json": a backup of the SDK's stored identity keys.
struct VantrelSavedSettings {
    static constexpr const char* kFileName = "VantrelSettings.json";

    std::string deviceId;
    std::string source;
    std::string campaign;
    std::string creative;
    std::string tracker;
    std::string externalDeviceId;
    std::string sourceAppId;
    float offlineTime = 0.0f;
    int level = 0;
    int stage = 0;
    bool trackingPopupShown = false;
    bool registeredSKAD = false;
    bool noads = false;

    static void Describe(engine::Schema<VantrelSavedSettings>& schema);

    // When the file reads and the stored device id does not exist yet, writes every value
    // back into its stored key; otherwise changes nothing.
    static void Restore(const std::filesystem::path& file, engine::IStoredSettings& settings);
    // Replaces the file with a copy of the stored keys, unless `written`, what this run last
    // wrote there, is that copy already; `written` is then what the file holds ("" after a
    // failure).
    static void Save(const std::filesystem::path& file, engine::IStoredSettings& settings,
                     std::string& written);
    // The identity and progress keys as they stand in the stored settings.
    static VantrelSavedSettings Read(const engine::IStoredSettings& settings);
};

}  // namespace game
