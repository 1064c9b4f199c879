#pragma once

#include <filesystem>
#include <string>

namespace game {

// The configuration document the game ships with, the SDK's copy until a fetched one is saved:
// the localized texts of data/texts with built-in game settings. The local stand-in of the
// maker's endpoint serves the same document.
std::string ShippedGameConfigDocument(const std::filesystem::path& dataFolder);

}  // namespace game
