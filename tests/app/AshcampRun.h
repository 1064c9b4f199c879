#pragma once

#include <gtest/gtest.h>

#include <chrono>
#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "engine/storage/SqliteStoredSettings.h"
#include "engine/storage/WriteBatch.h"
#include "flow/composition/PlatformHost.h"
#include "persistence/records/GameSaveDataV2.h"
#include "server/ServerClock.h"
#include "server/backend/BackendService.h"
#include "server/maker/EventStore.h"
#include "tests/support/ErrorLines.h"

namespace app_test {

// The button of the speech bubble shown over an NPC, as the app prints a tap on it.
inline constexpr const char* kSpeechBubbleButton =
    "UI/Dialogs/WorldSpaceDialog/FloatingInfos/SpeechBubble/Holder/Content/Button";

// A player past the tutorial's driving, whose game starts in the camp.
game::GameSaveDataV2 HubPlayer();

// A folder of its own for one test, removed afterwards: the save folder, a copy of the data
// when a test damages it, and the run's log.
class SaveFolder {
public:
    SaveFolder();
    ~SaveFolder();
    SaveFolder(const SaveFolder&) = delete;
    SaveFolder& operator=(const SaveFolder&) = delete;

    const std::filesystem::path& Path() const { return save_; }
    std::filesystem::path SettingsFile() const { return save_ / game::PlatformHost::kSettingsFile; }
    // A copy of the shipped data folder for the test to change.
    std::filesystem::path CopyOfData() const;
    std::filesystem::path LogFile() const { return root_ / "run.log"; }

    // Stores a record as a device that played before would have it.
    template <typename T>
    void StoreRecord(const T& record) const {
        StoreText(T::Type().Key(), T::Type().Write(record));
    }
    void StoreText(const std::string& key, const std::string& text) const;
    // Stores every record of a save fixture in tests/data/saves: a JSON object from record
    // key to the record's document.
    void StoreSave(const std::string& fixture) const;
    void StoreInt(const std::string& key, int value) const;
    // The record a run left on the device.
    template <typename T>
    T StoredRecord() const {
        T record;
        const std::optional<std::string> text = StoredText(T::Type().Key());
        EXPECT_TRUE(text) << T::Type().Key() << " is not stored";
        if (text) {
            EXPECT_TRUE(T::Type().Read(*text, record).Ok());
        }
        return record;
    }
    std::optional<std::string> StoredText(const std::string& key) const;

private:
    void Store(const engine::WriteBatch& batch) const;

    std::filesystem::path root_;
    std::filesystem::path save_;
};

struct RunResult {
    int exitCode = -1;
    std::vector<std::string> states;
    std::vector<std::string> inputs;     // the directions printed, "x y"
    std::vector<std::string> harvested;  // what the player started harvesting, "name (health h)"
    std::vector<std::string> taps;       // the UI elements the script tapped, by path
    // The fight as it went: enemies spawned and dying, dialogs opening, the player dying and
    // respawned, each line as printed ("enemy: Enemy_Walker died at -4.6 -17.1").
    std::vector<std::string> fight;
    // Where the player landed after each teleport or respawn, "x z" ("26.0 -30.0").
    std::vector<std::string> teleports;
    // What the objective panel showed, each change as printed after "objective: "
    // ("Repair the garage door 0/1, Wood missing 1", "hidden").
    std::vector<std::string> objectives;
    std::vector<std::string> unlockedChunks;  // by name
    // What the inventory gained, each as printed after "loot: " ("currency_coins 6 from combat").
    std::vector<std::string> loot;
    // The metal detector on the HUD, each change of its lit bars as printed after "detector: "
    // ("3 bars at 7.5", "hidden").
    std::vector<std::string> detector;
    // The drive as it went, each line as printed after "drive: " ("gates opened at 150.0").
    std::vector<std::string> drive;
    // The boss fight as it went, each line as printed after "boss: " ("tree BT_HotelBoss at 12.40",
    // "damageable off at 14.02", "hit the player for 75").
    std::vector<std::string> boss;
    std::vector<std::string> cinematics;  // each scene cinematic as it starts, by name
    // The trades as they went and the trader's deal, each line as printed ("trade: Planks for
    // coins started", "trader: deal played").
    std::vector<std::string> trades;
    // The nest level as built, each line as printed after "nest: " ("NestChunk_Start at 0.0
    // 0.0", then "player entered at 0.0 -6.0").
    std::vector<std::string> nest;
    // The nests map as it went, each line as printed after "nests map: " ("Regular in area 1",
    // "ZombieNestsAreaWidget_1/Level1 goo dissolved", "enter on ZombieNestsAreaWidget_1/Level2,
    // Level 2").
    std::vector<std::string> nestsMap;
    // The scavengers' place as it went, each line as printed after "scavengers: "
    // ("ScavengerBoy Sitting at 2.0 6.0", "hug over").
    std::vector<std::string> scavengers;
    // The hub NPCs' script steps as they went, each line as printed after "npc: " ("Enhancer
    // Greeting Idle at 16.0 1.0").
    std::vector<std::string> npcs;
    // The shop as it went, each line as printed after "shop: " ("Store open, game paused, dot
    // off", "Store list at 1200").
    std::vector<std::string> shop;
    // The shop's paged pack groups while it is open, each change as printed after "packs: "
    // ("WeeklyOffersGroup pages ScrapOfferPack, GreatEquipmentOfferPack on 1",
    // "ExpeditionPacksGroup hidden").
    std::vector<std::string> packs;
    // The watched ads and the boosts they paid, each line as printed ("ads: rewarded
    // triple_damage_reward counted", "boost: triple damage on for 180").
    std::vector<std::string> ads;
    // What the screen's panels, moving parts and render effects showed, each line as printed
    // ("tooltip: Health: You can take ...", "statistics: hidden", "power toast: 128 to 140, arrow
    // up", "figure: leaned 20.0 under a drag", "render: TentView shows CustomRenderTexture
    // 900x600").
    std::vector<std::string> screen;
    std::string summary;
    std::string log;                  // what the run wrote to its error stream
    std::vector<std::string> errors;  // the error lines of the log
};

using test_support::ExpectedErrors;

// Of a run's lines, the first from `from` on that starts with `prefix`; `lines.size()` when
// none does.
std::size_t FirstLineFrom(const std::vector<std::string>& lines, std::size_t from,
                          const std::string& prefix);

// Every run's server clock stands this many seconds ahead of the real one: on the coming Monday
// at the time of day, when the weekly sandwich window is closed, so that no run meets the offer
// because of the day it happens to run on. Taken once per test process, so a test that runs
// over midnight keeps one clock.
long long WeekdayShift();
// The moment a run's server clock starts from, Unix seconds, before any offset of its own.
long long ShiftedNow();
// The clock offset that puts a run's server clock at that moment.
long long ClockOffsetTo(long long unixSeconds);
// An offset, never back, under which the next `span` seconds of run clock lie in one day: none
// unless ShiftedNow() is that close to midnight, else past the next day's first minutes. Runs
// that wait out a timer keep the same daily rotations (the train's set, say) before and after.
long long WithinOneDay(long long span);

// Runs the built game for `frames` stepped frames on the save folder, with the shipped data
// or the given data folder, and the input script when given. The test fails on every error
// line of the run that `expectedErrors` does not list, and on every listed one it misses.
// `clockOffset` runs the built-in server's clock that many seconds ahead of ShiftedNow().
RunResult RunAshcamp(const SaveFolder& save, int frames, const std::filesystem::path& data = {},
                     const std::filesystem::path& inputScript = {},
                     const ExpectedErrors& expectedErrors = {}, long long clockOffset = 0);

// Starts the built game as RunAshcamp does, its output dropped, and kills it with SIGKILL once
// `delay` has passed: true when it was killed, false when it had ended on its own.
bool KillAshcampAfter(const SaveFolder& save, int frames, const std::filesystem::path& inputScript,
                      std::chrono::microseconds delay);

// The game backend's database in the save folder, as the app's built-in server keeps it
// between runs: accounts and their cloud records prepared before a run, read after it.
class BackendState {
public:
    explicit BackendState(const SaveFolder& save);

    // The account the device signs in to, created when it does not exist yet.
    std::string DeviceAccount(const std::string& deviceId);
    // The account of the Google player.
    std::string GoogleAccount(const std::string& playerId);
    std::optional<std::string> DeviceAccountIfAny(const std::string& deviceId);
    void Store(const std::string& userId, const std::string& key, const std::string& value);
    std::optional<std::string> Value(const std::string& userId, const std::string& key);

private:
    localserver::ServerClock clock_;
    localserver::backend::BackendService service_;
};

// The analytics events the built-in server received over the runs on the save folder, oldest
// first.
std::vector<localserver::StoredEvent> ReceivedEvents(const SaveFolder& save);

}  // namespace app_test
