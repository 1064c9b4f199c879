/*
 * Kills a process in the middle of saving and checks that the settings file still holds one
 * complete pass. A child process writes the same number into all marked records, saves them as one
 * pass and reports the number once the store calls it durable. The parent kills it at varying
 * moments, opens the file again and reads the number back from every document. Each round
 * continues from the pass found in the file, so the numbers keep rising over the whole test.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <cstdint>
#include <functional>
#include <iterator>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "engine/storage/SqliteStoredSettings.h"
#include "persistence/records/BattlepassData.h"
#include "persistence/records/ChallengesSaveDataV2.h"
#include "persistence/records/EventsSaveData.h"
#include "persistence/records/ExpeditionsSaveData.h"
#include "persistence/records/GameSaveDataV2.h"
#include "persistence/records/GarageSaveData.h"
#include "persistence/records/InventorySaveData.h"
#include "persistence/records/ScavengersSaveData.h"
#include "persistence/records/ShopSaveData.h"
#include "persistence/records/TradesSaveData.h"
#include "persistence/save/SaveDataRegistry.h"
#include "support/KilledChild.h"
#include "tests/engine/storage/TempFolder.h"
#include "tests/persistence/save/SaveRig.h"

namespace game::save_test {
namespace {

// One number carried by every registry record, so a stored set tells which pass wrote it.
struct Marker {
    // Points at the type's own static descriptor, which gives the store key and the functions to
    // create and read a record.
    const SaveRecordType* type;
    std::function<void(SaveData&, int)> set;
    std::function<std::int64_t(const SaveData&)> get;
};

// Covers records with a numeric member directly on them. The casts are unchecked, so a marker's
// functions may be given only records of the type it names. Records whose number is nested or kept
// as text have hand-written entries in Markers().
template <typename T, typename V>
Marker MarkerOf(V T::*member) {
    return {&T::Type(),
            [member](SaveData& r, int n) { static_cast<T&>(r).*member = static_cast<V>(n); },
            [member](const SaveData& r) {
                return static_cast<std::int64_t>(static_cast<const T&>(r).*member);
            }};
}

std::vector<Marker> Markers() {
    return {
        MarkerOf(&BattlepassData::toolLevel),
        MarkerOf(&ChallengesSaveDataV2::lastLoginTime),
        MarkerOf(&ExpeditionsSaveData::completedExpeditionsAmount),
        MarkerOf(&GarageSaveData::carCurrentLevel),
        {&InventorySaveData::Type(),
         [](SaveData& r, int n) {
             static_cast<InventorySaveData&>(r).currentWeaponId = std::to_string(n);
         },
         [](const SaveData& r) -> std::int64_t {
             return std::stoll(static_cast<const InventorySaveData&>(r).currentWeaponId.value());
         }},
        MarkerOf(&ScavengersSaveData::currentLevelIndex),
        MarkerOf(&ShopSaveData::openedBetterCrateCount),
        MarkerOf(&TradesSaveData::lastTrainResetTimestamp),
        MarkerOf(&GameSaveDataV2::completedLevel),
        {&EventsSaveData::Type(),
         [](SaveData& r, int n) {
             static_cast<EventsSaveData&>(r).raceEventData.tutorialSeenCount = n;
         },
         [](const SaveData& r) -> std::int64_t {
             return static_cast<const EventsSaveData&>(r).raceEventData.tutorialSeenCount;
         }},
    };
}

void RunPass(ISaveDataService& service, int n) {
    // The number is set on the object the service holds, so the pass below stores it without a
    // separate save for each record.
    for (const Marker& marker : Markers()) {
        marker.set(*service.LoadData(*marker.type), n);
    }
    service.SaveLocalProgress(true);
}

// Saves pass after pass for ever, telling the parent each pass number once it is stored.
[[noreturn]] void SaveForever(const std::filesystem::path& file, int firstPass, int report) {
    // The child opens its own connection after the fork, because an SQLite connection must not be
    // carried over into a child process. Failures leave through _exit with a distinct code, which
    // skips the exit handlers and test teardown copied from the parent.
    auto opened = engine::SqliteStoredSettings::Open(file);
    if (!opened.settings) {
        ::_exit(2);
    }
    SaveRig rig(*opened.settings);
    int stored = 0;
    rig.service->OnLocalSave().Subscribe([&] { ++stored; });
    for (int n = firstPass;; ++n) {
        // Waits until the count of finished passes reaches this one. With firstPass 5 and n 7 the
        // loop waits for stored to be 3. Each step lets the service deliver the store's answer;
        // after 20000 steps of at least 50 microseconds, a second or more, the child gives up.
        RunPass(*rig.service, n);
        // The pass is durable once the store's worker says so, a frame or more later.
        for (int frame = 0; stored != n - firstPass + 1; ++frame) {
            if (frame == 20000) {
                ::_exit(3);
            }
            rig.Step(0.0F);
            std::this_thread::sleep_for(std::chrono::microseconds(50));
        }
        // Reported only after the pass is durable, so any number the parent receives must be found
        // in the file later.
        if (::write(report, &n, sizeof n) != sizeof n) {
            ::_exit(4);
        }
    }
}

// The pass number all stored records agree on; -1 when a document does not read or the
// records disagree.
int PassHeldByAllRecords(engine::IStoredSettings& settings) {
    // Pass numbers start at 0, so -1 can stand both for no value yet and for failure.
    std::int64_t agreed = -1;
    for (const Marker& marker : Markers()) {
        const std::string text = settings.GetString(marker.type->Key());
        auto record = marker.type->Create();
        // An absent document counts as a failure as well, since each pass stores all the marked
        // records.
        if (text.empty() || !marker.type->Read(text, *record).Ok()) {
            return -1;
        }
        const std::int64_t value = marker.get(*record);
        if (agreed != -1 && value != agreed) {
            return -1;
        }
        agreed = value;
    }
    return static_cast<int>(agreed);
}

TEST(KilledSavePass, LeavesEveryDocumentReadableAndTheWholeSetFromOnePass) {
    Configs();  // loaded before forking, so every child starts at once
    TempFolder folder;
    const auto file = folder / "settings.db";
    {
        auto opened = engine::SqliteStoredSettings::Open(file);
        ASSERT_TRUE(opened.settings) << opened.status.Error();
        SaveRig rig(*opened.settings);
        RunPass(*rig.service, 0);
        ASSERT_TRUE(rig.service->SaveFileUtility().SavesExists());
    }
    int nextPass = 1;
    const int passesBeforeKill[] = {1, 4, 13, 2, 30, 7, 3, 9};
    const unsigned killDelayMicros[] = {0, 150, 400, 900, 60, 2000, 250, 1200};
    for (std::size_t round = 0; round < std::size(passesBeforeKill); ++round) {
        const int passes = passesBeforeKill[round];
        // Somewhere inside one of the next passes.
        const std::optional<int> lastStored = test_support::KillChildAfterReports(
            [&](int report) { SaveForever(file, nextPass, report); }, passes,
            killDelayMicros[round % std::size(killDelayMicros)], nextPass - 1);
        ASSERT_TRUE(lastStored);

        auto opened = engine::SqliteStoredSettings::Open(file);
        ASSERT_TRUE(opened.settings) << opened.status.Error();
        const int held = PassHeldByAllRecords(*opened.settings);
        ASSERT_NE(held, -1) << "a document is unreadable or the records mix passes";
        EXPECT_GE(held, *lastStored) << "a stored pass was lost";
        // One more than the last report is allowed: the child may have stored a pass and been
        // killed before reporting it. It cannot be further ahead, because it reports each pass
        // before it starts the next.
        EXPECT_LE(held, *lastStored + 1) << "a pass that never ran";
        nextPass = held + 1;
    }
}

}  // namespace
}  // namespace game::save_test
