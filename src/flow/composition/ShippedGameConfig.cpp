#include "flow/composition/ShippedGameConfig.h"

#include <cstdint>
#include <fstream>
#include <iterator>
#include <map>
#include <mutex>
#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/schema/JsonInterop.h"

namespace game {

namespace {

nlohmann::json ReadTexts(const std::filesystem::path& path) {
    std::ifstream file(path, std::ios::binary);
    if (!file) {
        engine::log::Error("[Config] The shipped texts are missing: " + path.string());
        return nlohmann::json::array();
    }
    const std::string text{std::istreambuf_iterator<char>(file), {}};
    std::string error = "expected an object with a \"localization\" list";
    nlohmann::json texts = engine::ParseBoundedJson(text, &error);
    if (texts.is_discarded() || !texts.is_object() || !texts.contains("localization") ||
        !texts["localization"].is_array()) {
        engine::log::Error("[Config] The shipped texts do not read: " + path.string() + ": " +
                           error);
        return nlohmann::json::array();
    }
    return std::move(texts["localization"]);
}

// The SDK's shipped rules (ad units, ad timings, placements, cross promotion, game settings):
// the members of one object, each taken into the document as it stands.
nlohmann::json ReadSdkSettings(const std::filesystem::path& path) {
    std::ifstream file(path, std::ios::binary);
    if (!file) {
        engine::log::Error("[Config] The shipped SDK settings are missing: " + path.string());
        return nlohmann::json::object();
    }
    const std::string text{std::istreambuf_iterator<char>(file), {}};
    std::string error = "expected an object";
    nlohmann::json settings = engine::ParseBoundedJson(text, &error);
    if (settings.is_discarded() || !settings.is_object()) {
        engine::log::Error("[Config] The shipped SDK settings do not read: " + path.string() +
                           ": " + error);
        return nlohmann::json::object();
    }
    return settings;
}

std::string BuildDocument(const std::filesystem::path& dataFolder) {
    nlohmann::json document = nlohmann::json::object();
    document["version"] = "";
    document["game_config"] = nlohmann::json::object();
    nlohmann::json sdkSettings = ReadSdkSettings(dataFolder / "sdk" / "SdkSettings.json");
    for (auto& [member, value] : sdkSettings.items()) {
        document[member] = std::move(value);
    }
    document["localization"] = ReadTexts(dataFolder / "texts" / "en.json");
    return document.dump();
}

}  // namespace

std::filesystem::path FindShippedDataFolder() {
    std::error_code error;
    const auto executable = std::filesystem::read_symlink("/proc/self/exe", error);
    const auto start = error ? std::filesystem::current_path() : executable.parent_path();
    for (auto folder = start; !folder.empty(); folder = folder.parent_path()) {
        if (std::filesystem::exists(folder / "data" / "catalog.json")) {
            return folder / "data";
        }
        if (folder == folder.parent_path()) {
            break;
        }
    }
    return "data";
}

const std::string& ShippedGameConfigDocument(const std::filesystem::path& dataFolder) {
    static std::mutex mutex;
    static std::map<std::filesystem::path, std::string> built;
    std::lock_guard lock(mutex);
    auto found = built.find(dataFolder);
    if (found == built.end()) {
        found = built.emplace(dataFolder, BuildDocument(dataFolder)).first;
    }
    return found->second;
}

std::map<std::string, std::string> ShippedPromoIcons(const std::filesystem::path& dataFolder) {
    constexpr std::uintmax_t kMaxIconBytes = 1024 * 1024;
    std::map<std::string, std::string> icons;
    std::error_code error;
    const std::filesystem::path folder = dataFolder / "sdk" / "promo";
    for (const auto& entry : std::filesystem::directory_iterator(folder, error)) {
        if (!entry.is_regular_file(error) || entry.path().extension() != ".png") {
            continue;
        }
        const std::uintmax_t size = entry.file_size(error);
        std::ifstream file(entry.path(), std::ios::binary);
        if (error || size > kMaxIconBytes || !file) {
            engine::log::Error("[Config] The promo icon " + entry.path().string() +
                               " is not served: unreadable or over 1 MB");
            continue;
        }
        icons.emplace(entry.path().filename().string(),
                      std::string(std::istreambuf_iterator<char>(file), {}));
    }
    return icons;
}

}  // namespace game
