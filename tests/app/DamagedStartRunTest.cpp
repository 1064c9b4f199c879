/*
 * Seeds a save folder, spoils or leaves out one thing in it, in the backend or in a copy of the
 * game's data, then runs the game for 300 frames. Seeding has to come before the run, because the
 * run's result carries the exit code, the states passed through, a summary and the log, and the
 * save folder and backend are read back afterwards. Changes to scenes, configs, templates or the
 * catalog go into a copy whose path is handed to the run. Failures the game should report are
 * listed beforehand, as pieces of log text paired with the reason for them. Three parameterised
 * suites repeat one such test over a table of scenes or assets.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

#include "persistence/backend/KitSettings.h"
#include "persistence/backend/KitStore.h"
#include "persistence/records/GameSaveDataV2.h"
#include "persistence/records/InventorySaveData.h"
#include "tests/app/AshcampRun.h"

// Runs of the built game against damaged saves, data and backend state: each ends in play or
// with a clear error, and never loses or overwrites a record it did not read.
namespace {

using app_test::BackendState;
using app_test::HubPlayer;
using app_test::RunAshcamp;
using app_test::RunResult;
using app_test::SaveFolder;
using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::Not;

// The reinstall test stores no device id, so the run has to present this same id by itself to
// reach the account seeded under it.
constexpr const char* kDevice = "headless-device";
// Nothing in the save names this player either: the Google sign-in of the run must offer the same
// id under which the test made the account.
constexpr const char* kGooglePlayer = "headless-player";
constexpr int kFrames = 300;

// Compared as a whole with the states of a run, so an added, dropped or reordered state fails the
// test. This is the path with a cloud download; the offline start further down lists the same
// states without DownloadCloudSavesState.
const std::vector<std::string> kIntoTheCamp = {
    "BootstrapState",       "ConnectToCloudState", "DownloadCloudSavesState",
    "MigrateSaveDataState", "InitializationState", "LoadLevelState",
    "LoadSceneState",       "DecideGameModeState", "HarvestingState"};

// Reads in binary so that damaged bytes can be compared exactly. A file that cannot be opened
// gives an empty string, not an error.
std::string ContentOf(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Progress the account holds in the cloud.
std::string CloudProgress() {
    // Built afresh on each call: the reinstall test seeds the account with one result and compares
    // with a second, so nothing here may vary between calls, such as a current time.
    game::GameSaveDataV2 main = HubPlayer();
    main.actualPlaytime = 50000;
    main.transferredToNakama = true;
    return game::GameSaveDataV2::Type().Write(main);
}

// One of the two cloud records reads well and the other does not. The bad one has to stop the
// whole download, and the device, which starts with no records of its own, must then not upload
// its fresh state over either of them.
TEST(DamagedStartRun, AReinstallWhoseCloudRecordDoesNotReadUploadsNothingOverTheAccount) {
    SaveFolder save;
    std::string account;
    // This is well-formed JSON, so the failure has to come from the shape of the record, where
    // weapons is a bare number, and not from parsing.
    constexpr const char* kUnreadable = R"({"weapons":5})";
    {
        // The block ends this backend object before the game runs on the same folder; the account
        // id is declared outside because the checks after the run need it.
        BackendState backend(save);
        account = backend.DeviceAccount(kDevice);
        backend.Store(account, "GameSaveDataV2", CloudProgress());
        backend.Store(account, "InventorySaveData", kUnreadable);
    }

    const RunResult run = RunAshcamp(
        save, kFrames, {}, {},
        {{"The cloud value of InventorySaveData could not be read",
          "the cloud inventory is damaged"},
         {"Failed to download cloud saves: The cloud value of InventorySaveData does not read",
          "so no cloud record is taken and the device plays offline"}});

    // Damage in the cloud is no reason to refuse the start, so the run still has to end normally.
    EXPECT_EQ(run.exitCode, 0);
    EXPECT_THAT(run.log, HasSubstr("could not be read"));
    EXPECT_THAT(run.log, HasSubstr("Upload skipped"));
    BackendState after(save);
    // Both values are compared as stored text, so even a rewrite that keeps the meaning but
    // changes the form would show up here.
    EXPECT_EQ(after.Value(account, "GameSaveDataV2"), CloudProgress());
    EXPECT_EQ(after.Value(account, "InventorySaveData"), kUnreadable);
}

// The device remembers that it is linked but has no session and no progress. The start must find
// its way to the Google account by signing in again, and take the progress from there.
TEST(DamagedStartRun, ALinkedDeviceWithoutItsStoredSessionSignsInToItsGoogleAccount) {
    SaveFolder save;
    std::string account;
    {
        BackendState backend(save);
        account = backend.GoogleAccount(kGooglePlayer);
        backend.Store(account, "GameSaveDataV2", CloudProgress());
    }
    // These two settings are all that is stored on the device, and both must be in place before
    // the run because they decide how it signs in.
    save.StoreInt(game::gamekit::KitStore::kProviderAuthKey, 1);
    save.StoreText(game::gamekit::KitStore::kDeviceIdKey, kDevice);

    const RunResult run = RunAshcamp(save, kFrames);

    EXPECT_EQ(run.exitCode, 0);
    EXPECT_EQ(run.states, kIntoTheCamp);
    // The save folder held no game record before the run, so level 3 can only have come from the
    // account's cloud record.
    EXPECT_EQ(save.StoredRecord<game::GameSaveDataV2>().completedLevel, 3);
    BackendState after(save);
    // Nothing may have been opened under the device id, which would part the player from the
    // progress held by the Google account.
    EXPECT_EQ(after.DeviceAccountIfAny(kDevice), std::nullopt);
}

// A level whose scene cannot be loaded: the start goes on in the camp.
struct MissingScene {
    // Serves as the scene's name in the log, as its file name under scenes/ and as the test's
    // name, so it must be unique in the table and hold only letters, digits or underscores.
    const char* scene;
    // Together with the hub this decides which scene the start asks for: level 3 leads to the
    // hub's scene, while 0, 1 and 2 lead to DrivingIntro, TutorialZone and DrivingTutorialToHub.
    int completedLevel;
    game::MapType hub;
};

class MissingLevelScene : public ::testing::TestWithParam<MissingScene> {};

// Works both for scenes that the shipped data has, which are removed from a copy, and for scenes
// it lacks, which are missing without any help.
TEST_P(MissingLevelScene, FallsBackToTheCamp) {
    const MissingScene& c = GetParam();
    SaveFolder save;
    game::GameSaveDataV2 main = HubPlayer();
    main.completedLevel = c.completedLevel;
    main.currentHub = c.hub;
    save.StoreRecord(main);
    std::filesystem::path data;
    const std::filesystem::path file = std::string("scenes/") + c.scene + ".json";
    // When the shipped data has no such scene the path stays empty and the run gets no copy. The
    // emptiness is used again below to tell the two cases apart.
    if (std::filesystem::exists(std::filesystem::path(ASHCAMP_SOURCE_DIR "/data") / file)) {
        data = save.CopyOfData();
        std::filesystem::remove(data / file);
    }

    const std::string scene = c.scene;
    // The same failure is reported on three levels: by the loading of the scene, by the service
    // above it and by the level's load when it turns to the camp.
    app_test::ExpectedErrors expected = {
        {"Scene \"" + scene + "\" not loaded", "the level's scene is missing"},
        {"The scene " + scene + " could not be loaded",
         "the scene service and the level's loading report it; the start goes on in the camp"},
        {"Continuing in CampHub: the scene " + scene + " could not be loaded",
         "the level's load falls back to the camp"}};
    // A failed file read is expected only where a file was removed; for a scene the shipped data
    // lacks, the three reports above are the whole list.
    if (!data.empty()) {
        expected.push_back(
            {"Cannot load \"" + scene + "\" (scenes/" + scene + ".json): the file cannot be read",
             "the scene's file is removed"});
    }
    const RunResult run = RunAshcamp(save, kFrames, data, {}, expected);

    EXPECT_EQ(run.exitCode, 0);
    // The exit code alone would not show where the player ended up; the summary proves that the
    // camp was loaded and is being played.
    EXPECT_THAT(run.summary, HasSubstr("scene CampHub, state HarvestingState"));
    EXPECT_THAT(run.log, HasSubstr(std::string("The scene ") + c.scene + " could not be loaded"));
}

// The first two rows reach their scene through the hub with level 3, the other three through the
// completed level with the hub left at the camp.
INSTANTIATE_TEST_SUITE_P(
    Scenes, MissingLevelScene,
    ::testing::Values(MissingScene{"AirportHub", 3, game::MapType::AirportHub},
                      MissingScene{"WendriksIslandHub", 3, game::MapType::WendriksIslandHub},
                      MissingScene{"DrivingIntro", 0, game::MapType::CampHub},
                      MissingScene{"TutorialZone", 1, game::MapType::CampHub},
                      MissingScene{"DrivingTutorialToHub", 2, game::MapType::CampHub}),
    [](const auto& info) { return std::string(info.param.scene); });

// The camp is what other scenes fall back to, so when it is missing itself nothing is left to
// continue in, and the run must fail instead of trying again.
TEST(DamagedStartRun, WithoutTheCampSceneTheGameSaysSoAndExits) {
    SaveFolder save;
    save.StoreRecord(HubPlayer());
    const std::filesystem::path data = save.CopyOfData();
    std::filesystem::remove(data / "scenes" / "CampHub.json");

    const RunResult run =
        RunAshcamp(save, kFrames, data, {},
                   {{"Cannot load \"CampHub\" (scenes/CampHub.json): the file cannot be read",
                     "the camp scene is removed, so the game cannot start"}});

    EXPECT_NE(run.exitCode, 0);
    EXPECT_THAT(run.log, HasSubstr("the game cannot start: the scene CampHub could not be loaded"));
    EXPECT_THAT(run.states, Not(Contains("HarvestingState")));
}

// A scene that loads but has no installer, so nothing binds its map: its play cannot be entered.
// The level falls back to the camp as a missing scene does, and such a camp ends the start.
struct SceneWithoutInstaller {
    const char* scene;
    int completedLevel;
    // Also picks the checks: 0 expects play in the camp, any other value expects one more logged
    // error and no HarvestingState.
    int exitCode;
    // Used twice, as an expected error and as text that the log must contain.
    const char* logged;
};

class PlaySceneWithoutInstaller : public ::testing::TestWithParam<SceneWithoutInstaller> {};

// Differs from a missing scene in that the file reads well, so the failure comes later, when play
// is entered and the map is asked for.
TEST_P(PlaySceneWithoutInstaller, FallsBackOrEndsTheStartNamingTheScene) {
    const SceneWithoutInstaller& c = GetParam();
    SaveFolder save;
    game::GameSaveDataV2 main = HubPlayer();
    main.completedLevel = c.completedLevel;
    save.StoreRecord(main);
    const std::filesystem::path data = save.CopyOfData();
    // For TutorialZone the file becomes {"objects": [{"name": "TutorialZone"}]}: a valid scene
    // with one bare object. The stream is a temporary, so the file is written and closed before
    // the run starts.
    std::ofstream(data / "scenes" / (std::string(c.scene) + ".json"), std::ios::trunc)
        << R"({"objects": [{"name": ")" << c.scene << R"("}]})";

    app_test::ExpectedErrors expected = {
        {c.logged, "the scene's play is entered without its installer on purpose"}};
    // The capital letter matters: this line is separate from the one in the table's second row,
    // which begins in lower case and comes from the runner.
    if (c.exitCode != 0) {
        expected.push_back({"The game cannot start: the scene " + std::string(c.scene),
                            "the start-up failure is logged before the runner reports it"});
    }
    const RunResult run = RunAshcamp(save, kFrames, data, {}, expected);

    EXPECT_EQ(run.exitCode, c.exitCode) << run.log;
    EXPECT_THAT(run.log, HasSubstr(c.logged));
    // Checked for both rows, since the cause has to be named whether the start recovers or ends.
    EXPECT_THAT(run.log, HasSubstr("missing binding for game::IMap"));
    if (c.exitCode == 0) {
        EXPECT_THAT(run.summary, HasSubstr("scene CampHub, state HarvestingState"));
    } else {
        EXPECT_THAT(run.states, Not(Contains("HarvestingState")));
    }
}

INSTANTIATE_TEST_SUITE_P(
    Scenes, PlaySceneWithoutInstaller,
    ::testing::Values(
        SceneWithoutInstaller{"TutorialZone", 1, 0,
                              "Continuing in CampHub: the scene TutorialZone could not be started"},
        SceneWithoutInstaller{"CampHub", 3, 1,
                              "the game cannot start: the scene CampHub could not be started"}),
    [](const auto& info) { return std::string(info.param.scene); });

// The built-in backend's database cannot be opened: that is an outage of the backend, and the
// game plays offline on the device's records.
TEST(DamagedStartRun, ABackendDatabaseThatCannotBeOpenedStartsTheGameOffline) {
    // Each entry receives the path where the database belongs, with nothing there yet. The two
    // fail at different moments: SQLite cannot open a folder, but it opens a garbage file and
    // reports it only once it reads from it.
    const std::vector<std::pair<const char*, std::function<void(const std::filesystem::path&)>>>
        cases = {
            {"a folder in its place",
             [](const std::filesystem::path& file) { std::filesystem::create_directories(file); }},
            {"a damaged file",
             [](const std::filesystem::path& file) {
                 std::ofstream(file) << "not a database at all, " << std::string(2000, 'x');
             }},
        };
    for (const auto& [name, damage] : cases) {
        SCOPED_TRACE(name);
        // A new folder for each case, so the records and backend left by one run cannot influence
        // the next.
        SaveFolder save;
        save.StoreRecord(HubPlayer());
        save.StoreInt(game::gamekit::KitSettings::kRestoreAttemptsKey, 1);
        // The game has not run here yet, so its backend folder does not exist, and writing a file
        // would not create it.
        std::filesystem::create_directories(save.Path() / "backend");
        damage(save.Path() / "backend" / "backend.sqlite");

        const RunResult run = RunAshcamp(
            save, kFrames, {}, {},
            {{"so the game backend is out of service", "the backend's database does not open"},
             {"Device authentication failed: ApiError (HTTP 503)",
              "the backend out of service answers the sign-in with 503"},
             {"Cloud synchronisation skipped: no backend session could be restored",
              "so the game plays offline"}});

        EXPECT_EQ(run.exitCode, 0);
        // ConnectToCloudState goes straight to MigrateSaveDataState: without a session there is
        // nothing to download, and the rest of the start is unchanged.
        EXPECT_THAT(run.states,
                    ElementsAre("BootstrapState", "ConnectToCloudState", "MigrateSaveDataState",
                                "InitializationState", "LoadLevelState", "LoadSceneState",
                                "DecideGameModeState", "HarvestingState"));
        EXPECT_THAT(run.log, HasSubstr("the game backend is out of service"));
        EXPECT_THAT(run.log, HasSubstr("Cloud synchronisation skipped"));
        // The camp must have been entered with the device's own progress, and the outage must not
        // have reset it.
        EXPECT_EQ(save.StoredRecord<game::GameSaveDataV2>().completedLevel, 3);
    }
}

// The damaged file may still matter to the player, so the game has to move it away whole before it
// starts a fresh one under the old name.
TEST(DamagedStartRun, ASettingsFileThatIsNotADatabaseIsKeptAsideAndTheGameStarts) {
    SaveFolder save;
    const std::string damaged =
        "these bytes were a settings database once " + std::string(3000, '\x5a');
    std::ofstream(save.SettingsFile(), std::ios::binary) << damaged;

    const RunResult run = RunAshcamp(
        save, kFrames, {}, {},
        {{"settings.sqlite: not a readable settings database", "the settings file is damaged"},
         {"settings.sqlite was not a settings database; it is kept as",
          "so it is kept aside and a fresh one is started"}});

    EXPECT_EQ(run.exitCode, 0);
    // No earlier progress can be read, so the run ends in the drive, unlike the seeded players,
    // who end in the camp.
    EXPECT_THAT(run.summary, HasSubstr("state DrivingState"));
    std::vector<std::filesystem::path> aside;
    // The name of the kept file goes on after this prefix with a part the test cannot know, so the
    // folder is searched; a match at position 0 means the name begins with it.
    for (const auto& entry : std::filesystem::directory_iterator(save.Path())) {
        if (entry.path().filename().string().find("settings.sqlite.unreadable-") == 0) {
            aside.push_back(entry.path());
        }
    }
    // Stops the test when there is no kept file, because front() on an empty vector is undefined.
    // Two files would be wrong as well, as there was one damaged file.
    ASSERT_EQ(aside.size(), 1u);
    EXPECT_EQ(ContentOf(aside.front()), damaged);
    // The player can only recover the file if told where it went, so the log must give the very
    // path found on disk.
    EXPECT_THAT(run.log, HasSubstr("it is kept as " + aside.front().string()));
}

// A start-up asset the game cannot run without: the run names it and exits with an error,
// and the device's records stay exactly as they were.
struct MissingAsset {
    const char* name;
    // Gets the root of a private copy of the data, so it may change or delete files there without
    // touching the shipped ones or another test's.
    std::function<void(const std::filesystem::path& data)> damage;
    const char* logged;
    app_test::ExpectedErrors errors;  // the damage and each layer that reports it
};

class DamagedStartAsset : public ::testing::TestWithParam<MissingAsset> {};

// The order counts: the record's text is taken after seeding and before the run, so the comparison
// at the end covers everything the failed start might have written.
TEST_P(DamagedStartAsset, EndsTheRunWithAnErrorAndLeavesTheRecords) {
    SaveFolder save;
    save.StoreRecord(HubPlayer());
    const std::optional<std::string> before = save.StoredText("GameSaveDataV2");
    const std::filesystem::path data = save.CopyOfData();
    GetParam().damage(data);

    const RunResult run = RunAshcamp(save, kFrames, data, {}, GetParam().errors);

    EXPECT_NE(run.exitCode, 0);
    EXPECT_THAT(run.log, HasSubstr("the game cannot start"));
    EXPECT_THAT(run.log, HasSubstr(GetParam().logged));
    // The start has to fail before it turns to the cloud, so a broken installation cannot exchange
    // any records with the account.
    EXPECT_THAT(run.states, Not(Contains("ConnectToCloudState")));
    EXPECT_EQ(save.StoredText("GameSaveDataV2"), before);
    // No inventory was seeded, so finding one would mean that the failed start had saved default
    // records.
    EXPECT_FALSE(save.StoredText(game::InventorySaveData::Type().Key()));
}

// The configuration does not load without its database, and the game cannot start.
const test_support::ExpectedError kNoDatabase = {
    "the configuration database \"Database\" is missing", "so the game cannot start"};

// Replaces the whole content with text that is not valid JSON. The path must name a shipped file:
// a mistyped one would simply be created, and the asset under test would stay intact.
void Garble(const std::filesystem::path& file) {
    std::ofstream(file, std::ios::trunc) << "{ garbage";
}

// Leaves out the catalog's line of the asset at the address (never the last line).
void RemoveCatalogEntry(const std::filesystem::path& data, const std::string& address) {
    // Relies on the catalog holding one entry per line with exactly this spacing after the colon.
    // Removing the last entry would leave a comma behind the one before it and break the JSON,
    // which would test something else.
    const std::filesystem::path file = data / "catalog.json";
    // The content is read into memory in full before the same file is opened for writing, which
    // empties it.
    std::istringstream lines(ContentOf(file));
    std::string kept;
    for (std::string line; std::getline(lines, line);) {
        // The quotes on both sides make the address match as a whole, so an entry whose address
        // merely contains this one is kept.
        if (line.find("\"address\": \"" + address + "\"") == std::string::npos) {
            kept += line + "\n";
        }
    }
    std::ofstream(file, std::ios::trunc) << kept;
}

// The rows follow the start's needs from configuration to boot scene. Where one failure causes
// another, the row lists the report of each layer, so a change to the wording of any of them has
// to be repeated here.
INSTANTIATE_TEST_SUITE_P(
    Assets, DamagedStartAsset,
    ::testing::Values(
        MissingAsset{
            "TheConfigurationDatabase",
            [](const auto& data) { Garble(data / "configs" / "Database.json"); },
            "configs/Database.json",
            {{"(configs/Database.json): malformed JSON", "the database is garbled"}, kNoDatabase}},
        MissingAsset{"AWronglyTypedMemberOfTheDatabase",
                     [](const auto& data) {
                         const auto file = data / "configs" / "Database.json";
                         std::string text = ContentOf(file);
                         const std::string member = "\"resourcesConfigs\": ";
                         // Turns "resourcesConfigs": [...] into "resourcesConfigs": 5, "unused":
                         // [...], which is still valid JSON, so only the member's type is wrong.
                         // The database must contain the member in exactly this spelling, as the
                         // insert position is counted from where it is found.
                         text.insert(text.find(member) + member.size(), "5, \"unused\": ");
                         std::ofstream(file, std::ios::trunc) << text;
                     },
                     "configs/Database.json): resourcesConfigs: expected array",
                     {{"(configs/Database.json): resourcesConfigs: expected array",
                       "a member of the database has the wrong type"},
                      kNoDatabase}},
        MissingAsset{
            "AGroupConfig",
            [](const auto& data) { Garble(data / "configs" / "abilities" / "AbilitySpit.json"); },
            "AbilitySpit.json",
            {{"(configs/abilities/AbilitySpit.json): malformed JSON",
              "the group config is garbled"},
             {"no asset \"Ability Spit\" of the field's type",
              "so the asset collection that names it does not load"},
             {"the asset collection \"AssetCollectionConfig\" is missing",
              "and the game cannot start without it"}}},
        MissingAsset{
            "TheBootScene",
            [](const auto& data) { std::filesystem::remove(data / "scenes" / "BootScene.json"); },
            "BootScene",
            {{"(scenes/BootScene.json): the file cannot be read",
              "the boot scene is removed, so the game cannot start"}}},
        MissingAsset{
            "TheCatalog",
            [](const auto& data) { std::filesystem::remove(data / "catalog.json"); },
            "catalog",
            {{"Cannot read the catalog", "the catalog is removed"},
             {"cannot be read; the game cannot run without it", "so the game cannot start"}}},
        MissingAsset{"TheLoadingCurtainTemplate",
                     [](const auto& data) { RemoveCatalogEntry(data, "Loading Curtain"); },
                     "No template \"Loading Curtain\" in the catalog",
                     {{"\"Loading Curtain\"",
                       "the curtain is left out of the catalog, so the boot scene does not load"}}},
        MissingAsset{
            "AGarbledProgressCurtainTemplate",
            [](const auto& data) { Garble(data / "templates" / "LoadingProgressCurtain.json"); },
            "templates/LoadingProgressCurtain.json",
            {{"\"LoadingProgressCurtain\"",
              "the curtain is garbled, so the boot scene does not load"}}},
        MissingAsset{"TheSoundsOfTheAudioTemplate",
                     [](const auto& data) {
                         // Valid JSON with the template's root object but nothing under it, so the
                         // failure must come from the check for Sounds and not from parsing.
                         std::ofstream(data / "templates" / "Audio.json", std::ios::trunc)
                             << R"({"objects": [{"name": "Audio"}]})";
                     },
                     "the template \"Audio\" has no Sounds",
                     {{"the template \"Audio\" has no Sounds",
                       "the sounds are left out, so the boot scene does not load"}}}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
