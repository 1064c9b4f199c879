#include "persistence/save/SaveDataService.h"

#include <cmath>
#include <cstddef>
#include <string>

#include "engine/core/Log.h"
#include "engine/tasks/Waits.h"
#include "engine/time/Time.h"
#include "persistence/records/BattlepassData.h"
#include "persistence/records/ChallengesSaveDataV2.h"
#include "persistence/records/GameSaveDataV2.h"
#include "persistence/records/ShopSaveData.h"
#include "persistence/save/SaveDataRegistry.h"

namespace game {

SaveDataService::SaveDataService(MapTypeProvider& mapTypeProvider, ITimeService& timeService,
                                 ISceneService& sceneService, ISaveDataFactory& saveDataFactory,
                                 ICoroutineRunner& coroutineRunner,
                                 engine::IStoredSettings& settings)
    : mapTypeProvider_(mapTypeProvider),
      timeService_(timeService),
      sceneService_(sceneService),
      saveDataFactory_(saveDataFactory),
      coroutineRunner_(coroutineRunner),
      files_(settings),
      bootEnded_(sceneService.OnSceneChangeFinished(), [this] {
          if (!sceneService_.IsBooting()) {
              files_.StoreWaitingInBackground();
          }
      }) {}

std::shared_ptr<game::SaveData> SaveDataService::LoadData(const SaveRecordType& type) {
    std::shared_ptr<game::SaveData> record;
    if (const auto found = held_.find(&type); found != held_.end()) {
        record = found->second;
    } else {
        record = ReadStored(type);
        if (!held_.contains(&type)) {
            held_[&type] = record;
            // A boot first-loads every record, at many points; a crash before they reach the
            // disk only means the next start derives them again.
            if (PrepareWrite(*record)) {
                files_.WriteWithNextChange(*record);
            }
        }
    }
    record->OnLoad();
    return record;
}

std::shared_ptr<game::SaveData> SaveDataService::ReadStored(const SaveRecordType& type) {
    const std::string text = files_.Read(type);
    SaveDataCreation created = saveDataFactory_.Create(text, type);
    if (created.record) {
        if (!created.storable) {
            heldBack_[&type] = created.record;
        }
        return created.record;
    }
    // The text is kept aside before anything replaces it; the record starts afresh.
    engine::log::Error("[SaveDataService] The stored " + type.Key() +
                       " could not be read and starts from its defaults; the document is kept "
                       "under a backup key. " +
                       created.error);
    files_.KeepUnreadable(type, text);
    SaveDataCreation fresh = saveDataFactory_.Create({}, type);
    if (!fresh.storable) {
        heldBack_[&type] = fresh.record;
    }
    return fresh.record;
}

bool SaveDataService::HasData(const SaveRecordType& type) const {
    return files_.SaveExists(type);
}

SaveOutcome SaveDataService::SaveData(std::shared_ptr<game::SaveData> record) {
    return Store(record, nullptr);
}

SaveOutcome SaveDataService::Store(const std::shared_ptr<game::SaveData>& record,
                                   game::SaveFileUtility::Pass* pass) {
    if (!record) {
        return SaveOutcome::Failed;
    }
    if (!PrepareWrite(*record)) {
        return SaveOutcome::Deferred;
    }
    SaveOutcome outcome = SaveOutcome::Written;
    if (pass != nullptr) {
        pass->Add(*record);
    } else if (sceneService_.IsBooting()) {
        // The boot's own saves (resets, timers, records it derives) share one commit at its end;
        // a crash before then only means the next start derives them again.
        files_.WriteWithNextChange(*record);
    } else if (!files_.Write(*record).Ok()) {
        outcome = SaveOutcome::Failed;
    }
    held_[&record->RecordType()] = record;
    return outcome;
}

bool SaveDataService::PrepareWrite(game::SaveData& record) {
    if (WaitsForServerTime(record) || HeldBack(record)) {
        return false;
    }
    CountPlayTime(record);
    return true;
}

bool SaveDataService::HeldBack(const game::SaveData& record) const {
    const auto found = heldBack_.find(&record.RecordType());
    return found != heldBack_.end() && found->second.lock().get() == &record;
}

bool SaveDataService::WaitsForServerTime(const game::SaveData& record) const {
    const bool timed = ShopSaveData::Type().Holds(record) ||
                       ChallengesSaveDataV2::Type().Holds(record) ||
                       BattlepassData::Type().Holds(record);
    return timed && !timeService_.ServerTimeReceived();
}

void SaveDataService::CountPlayTime(game::SaveData& record) {
    auto* main = dynamic_cast<GameSaveDataV2*>(&record);
    if (main == nullptr) {
        return;
    }
    const double now = engine::Time::RealtimeSinceStartup();
    main->actualPlaytime += static_cast<std::int64_t>(std::trunc(now - lastSaveSeconds_));
    lastSaveSeconds_ = std::trunc(now);
}

void SaveDataService::DeleteData(const SaveRecordType& type) {
    held_.erase(&type);
    files_.Delete(type).Ok();
}

void SaveDataService::SaveLocalProgress(bool instant) {
    if (sceneService_.IsBooting() || !files_.SavesExists()) {
        return;
    }
    coroutineRunner_.StartCoroutine(SavePass(instant), true);
}

engine::Routine SaveDataService::SavePass(bool instant) {
    const engine::LifetimeWatch alive = lifetime_.Watch();
    game::SaveFileUtility::Pass pass = files_.BeginPass();
    // All copies are taken at one moment: records changed together (a credit in the inventory
    // and the world state it pays for) are stored together, never one without the other.
    for (const SaveRecordType* type : SaveDataRegistry::Types()) {
        Store(LoadData(*type), &pass);
    }
    if (instant) {
        // The copies are taken and handed to the store inside the call; the disk work is the
        // store's worker's, so the frame never waits on a sync. The pass counts as done once
        // it is durable, as a framed one does.
        CommitInBackground(pass, alive);
        co_return;
    }
    // A framed pass keeps its pace of a frame per record: it reports at the same frame, and a
    // scene load within it still stops it.
    for (std::size_t frame = 0; frame < SaveDataRegistry::Types().size(); ++frame) {
        co_yield engine::WaitForEndOfFrame();
        if (alive.Expired()) {
            co_return;
        }
    }
    // The pass holds copies only; the disk work is the store's, off this thread where it can.
    CommitInBackground(pass, alive);
}

void SaveDataService::CommitInBackground(game::SaveFileUtility::Pass& pass,
                                         const engine::LifetimeWatch& alive) {
    pass.CommitInBackground([this, alive](const engine::StorageResult& stored) {
        if (stored.Ok() && !alive.Expired()) {
            onLocalSave_.Raise();
        }
    });
}

MapSaveData& SaveDataService::GetCurrentMapData() {
    const auto main = LoadData<GameSaveDataV2>();
    const MapType mapType = mapTypeProvider_.MapType();
    if (MapSaveData* found = main->mapsData.Find(mapType)) {
        return *found;
    }
    main->mapsData.Add(mapType, MapSaveData{});
    return main->mapsData.At(mapType);
}

}  // namespace game
