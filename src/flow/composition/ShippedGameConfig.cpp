#include "flow/composition/ShippedGameConfig.h"

#include <fstream>
#include <nlohmann/json.hpp>

#include "engine/core/Log.h"

namespace game {

namespace {

nlohmann::json ReadTexts(const std::filesystem::path& path) {
    std::ifstream file(path);
    if (!file) {
        engine::log::Error("[Config] The shipped texts are missing: " + path.string());
        return nlohmann::json::array();
    }
    nlohmann::json texts = nlohmann::json::parse(file, nullptr, false);
    if (texts.is_discarded() || !texts.is_object() || !texts.contains("localization") ||
        !texts["localization"].is_array()) {
        engine::log::Error("[Config] The shipped texts do not read: " + path.string());
        return nlohmann::json::array();
    }
    return std::move(texts["localization"]);
}

}  // namespace

std::string ShippedGameConfigDocument(const std::filesystem::path& dataFolder) {
    nlohmann::json document = nlohmann::json::object();
    document["version"] = "";
    document["game_config"] = nlohmann::json::object();
    document["localization"] = ReadTexts(dataFolder / "texts" / "en.json");
    return document.dump();
}

}  // namespace game
