/*
 * Produces the game config document that ships with the game, finds the data folder it is read
 * from and collects the promo icons. The document is joined from the SDK settings and the English
 * texts, then kept in memory for each data folder. Missing or malformed input is logged and
 * replaced by an empty part, so a document is still produced.
 */
#include "flow/composition/ShippedGameConfig.h"

#include <cstdint>
#include <map>
#include <mutex>
#include <optional>
#include <utility>

#include "engine/assets/FileText.h"
#include "engine/core/Log.h"
#include "engine/schema/JsonValue.h"

namespace game {

namespace {

// The parsed file; nothing when it does not open or read.
std::optional<engine::JsonParseResult> ReadDataFile(const std::filesystem::path& path) {
    // Nothing comes back only when the file cannot be read. Text that does not parse still yields
    // a result, whose Ok and error tell the caller why.
    const std::optional<std::string> text = engine::ReadWholeFile(path);
    if (!text) {
        return std::nullopt;
    }
    return engine::ParseJson(*text);
}

engine::JsonValue ReadTexts(const std::filesystem::path& path) {
    std::optional<engine::JsonParseResult> read = ReadDataFile(path);
    if (!read) {
        engine::log::Error("[Config] The shipped texts are missing or unreadable: " +
                           path.string());
        return engine::JsonValue::MakeArray();
    }
    engine::JsonParseResult& texts = *read;
    if (texts.Ok() && texts.value.IsObject()) {
        // A member named localization that is not a list is passed over, and the first one that is
        // a list wins. It is moved out of the local parse result, which spares a copy of all the
        // texts.
        for (engine::JsonMember& member : texts.value.AsObject()) {
            if (member.name == "localization" && member.value.IsArray()) {
                return std::move(member.value);
            }
        }
    }
    // Reached when the text does not parse, is not an object or has no such list; Ok separates the
    // first case from the other two.
    engine::log::Error(
        "[Config] The shipped texts do not read: " + path.string() + ": " +
        (texts.Ok() ? "expected an object with a \"localization\" list" : texts.error));
    return engine::JsonValue::MakeArray();
}

// The SDK's shipped rules (ad units, ad timings, placements, cross promotion, game settings):
// the members of one object, each taken into the document as it stands.
engine::JsonValue ReadSdkSettings(const std::filesystem::path& path) {
    std::optional<engine::JsonParseResult> read = ReadDataFile(path);
    if (!read) {
        engine::log::Error("[Config] The shipped SDK settings are missing or unreadable: " +
                           path.string());
        return engine::JsonValue::MakeObject();
    }
    engine::JsonParseResult& settings = *read;
    if (!settings.Ok() || !settings.value.IsObject()) {
        engine::log::Error("[Config] The shipped SDK settings do not read: " + path.string() +
                           ": " + (settings.Ok() ? "expected an object" : settings.error));
        return engine::JsonValue::MakeObject();
    }
    return std::move(settings.value);
}

// Built on the engine's own tree and writer: this runs on every start, before the first frame.
std::string BuildDocument(const std::filesystem::path& dataFolder) {
    engine::JsonValue document = engine::JsonValue::MakeObject();
    document.Set("version", engine::JsonValue::String(""));
    document.Set("game_config", engine::JsonValue::MakeObject());
    engine::JsonValue sdkSettings = ReadSdkSettings(dataFolder / "sdk" / "SdkSettings.json");
    // The names and values are moved out, which is fine because sdkSettings is not read again.
    for (engine::JsonMember& member : sdkSettings.AsObject()) {
        document.Set(std::move(member.name), std::move(member.value));
    }
    document.Set("localization", ReadTexts(dataFolder / "texts" / "en.json"));
    return engine::WriteJson(document);
}

}  // namespace

// Walks up from the executable's folder, or from the working directory if the link cannot be read.
// For /opt/game/bin/run it tries /opt/game/bin, /opt/game, /opt and then /, and takes the first
// that holds data/catalog.json.
std::filesystem::path FindShippedDataFolder() {
    std::error_code error;
    const auto executable = std::filesystem::read_symlink("/proc/self/exe", error);
    const auto start = error ? std::filesystem::current_path() : executable.parent_path();
    for (auto folder = start; !folder.empty(); folder = folder.parent_path()) {
        if (std::filesystem::exists(folder / "data" / "catalog.json")) {
            return folder / "data";
        }
        // The parent of the root is the root itself, so without this check the walk would not end.
        if (folder == folder.parent_path()) {
            break;
        }
    }
    // With no catalog found, the relative path leaves the choice to the working directory.
    return "data";
}

// The lock is held while building, so two first callers do not both build. Map entries stay in
// place when others are added, so the returned reference remains valid. A document built from
// unreadable files is kept as well, and later changes on disk are not picked up. Two spellings of
// one folder count as two keys.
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
    // A folder that does not exist sets the error and gives an empty loop, so the result is simply
    // an empty map.
    for (const auto& entry : std::filesystem::directory_iterator(folder, error)) {
        // The extension match is case-sensitive: icon.PNG is passed over without a log line, as
        // are subfolders.
        if (!entry.is_regular_file(error) || entry.path().extension() != ".png") {
            continue;
        }
        const std::uintmax_t size = entry.file_size(error);
        std::optional<std::string> bytes;
        // The size is checked before reading, so an oversized file is not loaded. A file of
        // exactly 1048576 bytes is served, one of 1048577 is not.
        if (!error && size <= kMaxIconBytes) {
            bytes = engine::ReadWholeFile(entry.path());
        }
        if (!bytes) {
            engine::log::Error("[Config] The promo icon " + entry.path().string() +
                               " is not served: unreadable or over 1 MB");
            continue;
        }
        // The key is the file name with its extension, such as icon.png, without the folder.
        icons.emplace(entry.path().filename().string(), std::move(*bytes));
    }
    return icons;
}

}  // namespace game
