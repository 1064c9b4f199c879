#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "engine/storage/SqliteStoredSettings.h"
#include "engine/storage/WriteBatch.h"
#include "flow/composition/PlatformHost.h"
#include "foundation/contracts/persistence/SettingsSaveData.h"
#include "persistence/records/GameSaveDataV2.h"

namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;

// A save folder of its own, removed afterwards.
class SaveFolder {
public:
    SaveFolder() {
        std::string pattern =
            (std::filesystem::temp_directory_path() / "ashcamp-run-XXXXXX").string();
        if (::mkdtemp(pattern.data()) == nullptr) {
            throw std::runtime_error("cannot create a save folder");
        }
        path_ = pattern;
    }
    ~SaveFolder() { std::filesystem::remove_all(path_); }
    const std::filesystem::path& Path() const { return path_; }

    // Stores a record as a device that played before would have it.
    template <typename T>
    void StoreRecord(const T& record) const {
        auto opened = engine::SqliteStoredSettings::Open(SettingsFile());
        ASSERT_TRUE(opened.settings) << opened.status.Error();
        engine::WriteBatch batch;
        batch.SetString(T::Type().Key(), T::Type().Write(record));
        ASSERT_TRUE(opened.settings->Apply(batch).Ok());
        ASSERT_TRUE(opened.settings->Flush().Ok());
    }
    // The record a run left on the device.
    template <typename T>
    T StoredRecord() const {
        T record;
        auto opened = engine::SqliteStoredSettings::Open(SettingsFile());
        EXPECT_TRUE(opened.settings) << opened.status.Error();
        if (opened.settings) {
            EXPECT_TRUE(T::Type().Read(opened.settings->GetString(T::Type().Key()), record).Ok());
        }
        return record;
    }

private:
    std::filesystem::path SettingsFile() const { return path_ / game::PlatformHost::kSettingsFile; }

    std::filesystem::path path_;
};

struct RunResult {
    int exitCode = -1;
    std::vector<std::string> states;
    std::string summary;
};

RunResult RunAshcamp(const SaveFolder& save, int frames) {
    const std::string command = std::string(ASHCAMP_BINARY_DIR) + "/app/ashcamp --frames " +
                                std::to_string(frames) + " --save '" + save.Path().string() +
                                "' 2>/dev/null";
    RunResult run;
    FILE* pipe = ::popen(command.c_str(), "r");
    if (pipe == nullptr) {
        return run;
    }
    std::array<char, 512> buffer{};
    std::string output;
    while (std::fgets(buffer.data(), buffer.size(), pipe) != nullptr) {
        output += buffer.data();
    }
    const int status = ::pclose(pipe);
    run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    std::istringstream lines(output);
    for (std::string line; std::getline(lines, line);) {
        if (line.rfind("state: ", 0) == 0) {
            run.states.push_back(line.substr(7));
        } else if (line.rfind("summary: ", 0) == 0) {
            run.summary = line;
        }
    }
    return run;
}

// A player past the tutorial's driving, whose game starts in the camp.
game::GameSaveDataV2 HubPlayer() {
    game::GameSaveDataV2 record;
    record.completedLevel = 3;
    record.completedTutorials.push_back("BreakingResourceTutorial");
    return record;
}

TEST(AshcampRun, AFreshSaveBootsIntoTheIntroDriveAndKeepsItsProgress) {
    SaveFolder save;
    const RunResult run = RunAshcamp(save, 300);
    EXPECT_EQ(run.exitCode, 0);
    EXPECT_THAT(run.states,
                ElementsAre("BootstrapState", "ConnectToCloudState", "UploadLocalDataToCloudState",
                            "MigrateSaveDataState", "InitializationState", "LoadLevelState",
                            "LoadSceneState", "DecideGameModeState", "DrivingState"));
    EXPECT_THAT(run.summary, HasSubstr("scene DrivingIntro, state DrivingState"));
    EXPECT_THAT(run.summary, HasSubstr(save.Path().string()));
    EXPECT_TRUE(std::filesystem::exists(save.Path() / game::PlatformHost::kSettingsFile));
}

TEST(AshcampRun, AHubPlayerReachesHarvestingInCampHub) {
    SaveFolder save;
    save.StoreRecord(HubPlayer());

    const RunResult run = RunAshcamp(save, 300);
    EXPECT_EQ(run.exitCode, 0);
    EXPECT_THAT(run.states,
                ElementsAre("BootstrapState", "ConnectToCloudState", "UploadLocalDataToCloudState",
                            "MigrateSaveDataState", "InitializationState", "LoadLevelState",
                            "LoadSceneState", "DecideGameModeState", "HarvestingState"));
    EXPECT_THAT(run.summary, HasSubstr("scene CampHub, state HarvestingState"));
}

// A pending link from an earlier version attaches the Google identity, the account's one-time
// transfer from the legacy cloud finds no legacy player and keeps the device's progress, and the
// next start of the now transferred account takes the download path.
TEST(AshcampRun, APendingLinkLinksTransfersOnceAndTheNextStartDownloads) {
    SaveFolder save;
    save.StoreRecord(HubPlayer());
    game::SettingsSaveData settings;
    settings.loginUser = true;
    save.StoreRecord(settings);

    const RunResult first = RunAshcamp(save, 300);
    EXPECT_EQ(first.exitCode, 0);
    EXPECT_THAT(
        first.states,
        ElementsAre("BootstrapState", "ConnectToCloudState", "TransferDataToNakamaState",
                    "UploadLocalDataToCloudState", "MigrateSaveDataState", "InitializationState",
                    "LoadLevelState", "LoadSceneState", "DecideGameModeState", "HarvestingState"));
    EXPECT_FALSE(save.StoredRecord<game::SettingsSaveData>().loginUser);
    const auto transferred = save.StoredRecord<game::GameSaveDataV2>();
    EXPECT_TRUE(transferred.transferredToNakama);
    EXPECT_EQ(transferred.completedLevel, 3);

    const RunResult second = RunAshcamp(save, 300);
    EXPECT_EQ(second.exitCode, 0);
    EXPECT_THAT(second.states,
                ElementsAre("BootstrapState", "ConnectToCloudState", "DownloadCloudSavesState",
                            "MigrateSaveDataState", "InitializationState", "LoadLevelState",
                            "LoadSceneState", "DecideGameModeState", "HarvestingState"));
    EXPECT_EQ(save.StoredRecord<game::GameSaveDataV2>().completedLevel, 3);
}

}  // namespace
