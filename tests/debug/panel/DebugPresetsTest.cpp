/*
 * Covers how debug presets are named, ordered and loaded. The first word of a name gives the
 * sorting number and the rest gives the caption. Loading reads the records held as text in a
 * preset, writes them to the save service and then reboots the state machine. It is all or
 * nothing: a refused preset returns false, logs why, and leaves both the saves and the reboot
 * count untouched.
 */
#include <gtest/gtest.h>

#include "foundation/utils/DebugToolsBuild.h"

#if ASHCAMP_DEBUG_TOOLS

#include <memory>
#include <string>
#include <vector>

#include "debug/panel/DebugSavesConfig.h"
#include "debug/panel/DebugTabSaves.h"
#include "debug/panel/LoadSaveButton.h"
#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/scene/World.h"
#include "engine/ui/Text.h"
#include "persistence/migration/MerchantData.h"
#include "persistence/records/EventsSaveData.h"
#include "persistence/records/GameSaveDataV2.h"
#include "persistence/records/TradesSaveData.h"
#include "support/CountingStateMachine.h"
#include "support/FakeSaveDataService.h"
#include "support/FakeTimeService.h"

namespace game::debugpanel {
namespace {

// The digits at the start of the first word are read up to the first other character, so "007x" is
// 7. No digits, or a number above 2147483647, gives -1. Each later word is followed by a space,
// hence the trailing space in the captions, and a double space survives.
TEST(DebugPresetNames, TheLeadingNumberOrdersAndTheOtherWordsCaption) {
    const struct Case {
        const char* name;
        int number;
        const char* caption;
    } cases[] = {
        {"10 a", 10, "a "},
        {"2 b", 2, "b "},
        {"c", -1, ""},
        {"3 three  words", 3, "three  words "},
        {"007x y", 7, "y "},
        {"99999999999999999999 big", -1, "big "},
        {"2147483647 top", 2147483647, "top "},
        {"2147483648 over", -1, "over "},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(PresetNumber(c.name), c.number) << c.name;
        EXPECT_EQ(PresetCaption(c.name), c.caption) << c.name;
    }
}

TEST(DebugPresetNames, UnnumberedAndOverflowingPresetsComeFirstInTheirLoadingOrder) {
    std::vector<DebugTabSaves::Preset> presets;
    for (const char* name : {"10 a", "2 b", "c", "99999999999999999999 d", "2 e"}) {
        // Ordering needs only the names, so the presets carry no config.
        presets.emplace_back(name, nullptr);
    }
    // "c" and the overflowing name both count as -1 and lead the list. Equal numbers have to keep
    // their loading order, as "2 b" and "2 e" show, so the sort must be stable. Comparing as text
    // would put "10 a" before "2 b".
    DebugTabSaves::OrderPresets(presets);
    std::vector<std::string> order;
    for (const auto& preset : presets) {
        order.push_back(preset.first);
    }
    EXPECT_EQ(order,
              (std::vector<std::string>{"c", "99999999999999999999 d", "2 b", "2 e", "10 a"}));
}

class LoadSaveButtonTest : public ::testing::Test {
protected:
    LoadSaveButtonTest() {
        engine::GameObject* object = world.CreateGameObject("Preset");
        world.CreateGameObject("Label", *object->transform())->AddComponent<engine::Text>();
        button = object->AddComponent<LoadSaveButton>();
        button->Construct(saves, machine, time);
        time.serverTimeReceived = true;
        TradesSaveData trades;
        // 42 here and 7 below differ, so records that were swapped on the way would be noticed.
        trades.lastTrainResetTimestamp = 42;
        preset->tradesSaveData = TradesSaveData::Type().Write(trades);
        MerchantData merchant;
        merchant.lastRefreshUnix = 7;
        preset->merchantSaveData = MerchantData::Type().Write(merchant);
        EventsSaveData events;
        // Filled although loading must skip it; with nothing in this field, the check that no
        // events record is written would prove little.
        preset->eventsSaveData = EventsSaveData::Type().Write(events);
    }
    bool Load() {
        // The preset is handed over before every load, together with the name that supplies the
        // caption and identifies the preset in the log.
        button->Setup(preset, "1 Test preset");
        return button->LoadDebugSaveData();
    }

    engine::World world;
    test_support::FakeSaveDataService saves;
    test_support::CountingStateMachine machine;
    test_support::FakeTimeService time;
    std::shared_ptr<DebugSavesConfig> preset = std::make_shared<DebugSavesConfig>();
    LoadSaveButton* button = nullptr;
};

TEST_F(LoadSaveButtonTest, ThePresetsRecordsComeFromTheirOwnFieldsAndTheEventsStayUntouched) {
    EXPECT_TRUE(Load());
    EXPECT_EQ(button->GetText(), "Test preset ");
    EXPECT_EQ(saves.LoadData<TradesSaveData>()->lastTrainResetTimestamp, 42);
    EXPECT_EQ(saves.LoadData<MerchantData>()->lastRefreshUnix, 7);
    EXPECT_EQ(saves.documents.count(EventsSaveData::Type().Key()), 0U);
    EXPECT_EQ(saves.documents.count(GameSaveDataV2::Type().Key()), 0U) << "an empty text";
    EXPECT_EQ(machine.reboots, 1);
}

// Nothing is written unless the whole preset reads, and not before the server time is known
// (the shop, challenges and battle pass would wait and the reboot would mix two states).
TEST_F(LoadSaveButtonTest, ARefusedPresetWritesNothingAndDoesNotReboot) {
    // A null field leaves the preset intact, so that case is refused for the missing server time
    // alone. "[1, 2]" is valid JSON but an array, which shows that parsing is not enough: the
    // shape has to match too.
    const struct Case {
        const char* what;
        bool serverTime;
        std::string DebugSavesConfig::*field;
        const char* text;
        const char* logged;
    } cases[] = {
        {"before the server time", false, nullptr, nullptr, "server time"},
        {"an unreadable record", true, &DebugSavesConfig::scavengersSaveData, "{not json",
         "scavengersSaveData"},
        {"a record of the wrong shape", true, &DebugSavesConfig::inventorySaveData, "[1, 2]",
         "inventorySaveData"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        saves.documents.clear();
        machine.reboots = 0;
        time.serverTimeReceived = c.serverTime;
        if (c.field != nullptr) {
            (*preset).*c.field = c.text;
        }
        // Created anew for each case, so a message logged by an earlier one cannot satisfy the
        // checks below.
        engine::LogCapture captured;
        EXPECT_FALSE(Load());
        EXPECT_TRUE(saves.documents.empty());
        EXPECT_EQ(machine.reboots, 0);
        EXPECT_TRUE(captured.Contains(engine::LogLevel::Error, "1 Test preset"));
        EXPECT_TRUE(captured.Contains(c.logged));
        // Undone so that the next case is refused for its own field and not for this one.
        if (c.field != nullptr) {
            (*preset).*c.field = "";
        }
    }
}

}  // namespace
}  // namespace game::debugpanel

#endif
