#pragma once

#include <filesystem>
#include <map>
#include <string>

namespace game {

// The configuration document the game ships with, the SDK's copy until a fetched one is saved:
// the localized texts of data/texts with built-in game settings. The local stand-in of the
// maker's endpoint serves the same document. Built once per process and data folder.
const std::string& ShippedGameConfigDocument(const std::filesystem::path& dataFolder);

// The cross promotion's icons the local stand-in of the maker's endpoint serves, by file name:
// the images of data/sdk/promo (a file that does not read, or is larger than 1 MB, is logged and
// left out).
std::map<std::string, std::string> ShippedPromoIcons(const std::filesystem::path& dataFolder);

// The game id and application version the game runs as, whose configuration the local
// stand-in serves.
inline constexpr const char* kShippedGameId = "0a5c3e7f9b1d4f2a8c6e0b3d5f7a9c1e";
inline constexpr const char* kShippedAppVersion = "1.0.0";

// The repository's data folder, found upwards from the running executable; "data" when none.
std::filesystem::path FindShippedDataFolder();

}  // namespace game
