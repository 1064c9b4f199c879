#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/core/Log.h"
#include "engine/storage/InMemoryStoredSettings.h"
#include "engine/time/Application.h"
#include "persistence/records/InventorySaveData.h"
#include "persistence/save/SaveFileUtility.h"
#include "tests/engine/storage/TempFolder.h"

namespace game::save_test {
namespace {

namespace fs = std::filesystem;

std::string ReadFile(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// A persistent data folder beside a folder the presets must never reach, with a link from
// inside to outside.
class WriteAtPathTest : public ::testing::Test {
protected:
    WriteAtPathTest() : previous_(engine::Application::PersistentDataPath()) {
        fs::create_directories(root());
        fs::create_directories(outside.Path() / "secret");
        fs::create_directory_symlink(outside.Path(), root() / "link");
        engine::Application::SetPersistentDataPath(root().string());
        record.currentWeaponId = "Axe";
    }
    ~WriteAtPathTest() override { engine::Application::SetPersistentDataPath(previous_); }
    fs::path root() const { return data.Path() / "save"; }

    TempFolder data;
    TempFolder outside;
    engine::InMemoryStoredSettings settings;
    SaveFileUtility files{settings};
    InventorySaveData record;

private:
    std::string previous_;
};

TEST_F(WriteAtPathTest, TheDocumentIsWrittenWholeInsideThePersistentFolder) {
    struct Case {
        std::string path;
        fs::path folder;  // relative to the persistent folder
    };
    const std::vector<Case> cases = {
        {"presets/first", "presets/first"},
        {"", "."},
        {"presets/../second", "second"},
        {"./third/", "third"},
    };
    const std::string expected = InventorySaveData::Type().Write(record);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        EXPECT_EQ(files.WriteAtPath(record, c.path), expected);
        const fs::path file = root() / c.folder / "InventorySaveData.json";
        EXPECT_EQ(ReadFile(file), expected);
        EXPECT_FALSE(fs::exists(file.string() + ".tmp"));
    }
    EXPECT_NE(expected.find("\"currentWeaponId\":\"Axe\""), std::string::npos);
    EXPECT_FALSE(settings.HasKey("InventorySaveData"));  // the stored documents are untouched
}

TEST_F(WriteAtPathTest, PathsThatLeadOutOfThePersistentFolderAreRefused) {
    const std::vector<std::string> escapes = {
        "..",          "../outside", "presets/../../outside", (outside.Path() / "secret").string(),
        "link/secret", "link",
    };
    for (const std::string& path : escapes) {
        SCOPED_TRACE(path);
        engine::LogCapture log;
        EXPECT_EQ(files.WriteAtPath(record, path), "");
        EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "must stay inside"));
    }
    EXPECT_TRUE(fs::is_empty(outside.Path() / "secret"));
    EXPECT_FALSE(fs::exists(data.Path() / "outside"));
    EXPECT_EQ(std::distance(fs::directory_iterator(outside.Path()), fs::directory_iterator()), 1);
}

TEST_F(WriteAtPathTest, AFolderThatCannotBeMadeOrNoPersistentFolderFailsLogged) {
    std::ofstream(root() / "taken") << "a file, not a folder";
    engine::LogCapture log;
    EXPECT_EQ(files.WriteAtPath(record, "taken/preset"), "");
    EXPECT_TRUE(
        log.Contains(engine::LogLevel::Error, "Writing InventorySaveData at \"taken/preset\""));
    EXPECT_EQ(ReadFile(root() / "taken"), "a file, not a folder");

    engine::Application::SetPersistentDataPath("");
    EXPECT_EQ(files.WriteAtPath(record, "presets"), "");
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "no persistent data folder"));
}

}  // namespace
}  // namespace game::save_test
