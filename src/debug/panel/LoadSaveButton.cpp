/*
 * Replaces the player's stored records with those of a debug preset and reboots the game into
 * them. Setup gives the button its preset, and a click runs LoadDebugSaveData, which works in two
 * passes: it first parses each filled text into a record, then saves them. Nothing reaches the
 * save service until the whole preset has parsed, so a broken text cannot leave a half-replaced
 * save.
 */
#include "debug/panel/LoadSaveButton.h"

#if ASHCAMP_DEBUG_TOOLS

#include <utility>
#include <vector>

#include "debug/panel/DebugSavesConfig.h"
#include "engine/core/Log.h"
#include "engine/di/Instantiator.h"
#include "engine/schema/Schema.h"
#include "foundation/contracts/config/ITimeService.h"
#include "foundation/contracts/persistence/ISaveDataService.h"
#include "foundation/contracts/persistence/SaveRecordType.h"
#include "foundation/states/IGameStateMachine.h"
#include "persistence/migration/MerchantData.h"
#include "persistence/records/BattlepassData.h"
#include "persistence/records/ChallengesSaveDataV2.h"
#include "persistence/records/ExpeditionsSaveData.h"
#include "persistence/records/GameSaveDataV2.h"
#include "persistence/records/GarageSaveData.h"
#include "persistence/records/InventorySaveData.h"
#include "persistence/records/ScavengersSaveData.h"
#include "persistence/records/ShopSaveData.h"
#include "persistence/records/TradesSaveData.h"

namespace game::debugpanel {

namespace {

// Ties one text of the config, through a member pointer, to the record type that parses it; field
// is the name used in the error log. A new kind of record needs a row in PresetRecords to be
// loaded.
struct PresetRecord {
    const char* field;
    const std::string DebugSavesConfig::*text;
    const SaveRecordType& type;
};

// The order the records are written in.
std::vector<PresetRecord> PresetRecords() {
    using C = DebugSavesConfig;
    return {{"gameSaveDataV2", &C::gameSaveDataV2, GameSaveDataV2::Type()},
            {"garageSaveData", &C::garageSaveData, GarageSaveData::Type()},
            {"shopSaveData", &C::shopSaveData, ShopSaveData::Type()},
            {"inventorySaveData", &C::inventorySaveData, InventorySaveData::Type()},
            {"challengesSaveData", &C::challengesSaveData, ChallengesSaveDataV2::Type()},
            {"expeditionsSaveData", &C::expeditionsSaveData, ExpeditionsSaveData::Type()},
            {"battlepassData", &C::battlepassData, BattlepassData::Type()},
            {"tradesSaveData", &C::tradesSaveData, TradesSaveData::Type()},
            {"merchantSaveData", &C::merchantSaveData, MerchantData::Type()},
            {"scavengersSaveData", &C::scavengersSaveData, ScavengersSaveData::Type()}};
}

}  // namespace

void LoadSaveButton::Describe(engine::Schema<LoadSaveButton>& s) {
    s.Base<Button>();
}

void LoadSaveButton::InjectFrom(engine::IInstantiator& instantiator) {
    Button::InjectFrom(instantiator);
    instantiator.InjectMethod(*this, &LoadSaveButton::Construct);
}

void LoadSaveButton::Construct(ISaveDataService& saveDataService,
                               IGameStateMachine& gameStateMachine, ITimeService& timeService) {
    saveDataService_ = &saveDataService;
    gameStateMachine_ = &gameStateMachine;
    timeService_ = &timeService;
}

void LoadSaveButton::Setup(std::shared_ptr<const DebugSavesConfig> saveConfig,
                           const std::string& name) {
    // Sharing ownership keeps the config alive for as long as the button may be clicked.
    saveConfig_ = std::move(saveConfig);
    name_ = name;
    SetText(PresetCaption(name));
}

void LoadSaveButton::ClickPerformed() {
    Button::ClickPerformed();
    LoadDebugSaveData();
}

bool LoadSaveButton::LoadDebugSaveData() {
    // Construct sets the three services together, so testing one of them covers all; the config is
    // missing until Setup.
    if (saveConfig_ == nullptr || saveDataService_ == nullptr) {
        return false;
    }
    const std::string what = "[LoadSaveButton] Preset \"" + name_ + "\"";
    if (!timeService_->ServerTimeReceived()) {
        engine::log::Error(what + " refused: the server time has not been received yet");
        return false;
    }
    std::vector<std::shared_ptr<SaveData>> records;
    for (const PresetRecord& entry : PresetRecords()) {
        const std::string& text = (*saveConfig_).*entry.text;
        // An empty text means the preset has nothing for this record, so it is not written. With
        // two texts filled, two records are saved.
        if (text.empty()) {
            continue;
        }
        std::shared_ptr<SaveData> record = entry.type.Create();
        if (const engine::ReadResult read = entry.type.Read(text, *record); !read.Ok()) {
            engine::log::Error(what + " not loaded: its " + entry.field +
                               " does not read: " + read.error);
            // Records parsed so far are simply dropped with the vector.
            return false;
        }
        records.push_back(std::move(record));
    }
    // The pointers are moved out, so the vector must not be read after this loop.
    for (std::shared_ptr<SaveData>& record : records) {
        saveDataService_->SaveData(std::move(record));
    }
    // Comes after the last save, so that the game starts again from the new records.
    gameStateMachine_->RebootGame();
    return true;
}

}  // namespace game::debugpanel

#endif
