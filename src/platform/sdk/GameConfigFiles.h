#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace game {

// The configuration documents saved in the persistent data folder, one per game id and
// application version: "GameConfig_<game id>_<version>".
class GameConfigFiles {
public:
    explicit GameConfigFiles(std::filesystem::path folder) : folder_(std::move(folder)) {}

    static std::string FileName(const std::string& gameId, const std::string& version);

    bool Exists(const std::string& name) const;
    // The text, or none with a logged error when it cannot be read.
    std::optional<std::string> Read(const std::string& name) const;
    // Replaces the file whole, so a crash leaves the old or the new text.
    void Write(const std::string& name, const std::string& text) const;
    // Deletes every saved document whose name does not hold the version.
    void RemoveUnused(const std::string& version) const;

private:
    std::optional<std::filesystem::path> PathOf(const std::string& name) const;

    std::filesystem::path folder_;
};

}  // namespace game
