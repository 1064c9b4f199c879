#pragma once

#include <map>
#include <memory>

#include "engine/core/Event.h"
#include "engine/core/Lifetime.h"
#include "engine/di/Declarations.h"
#include "engine/storage/StoredSettings.h"
#include "engine/tasks/Routine.h"
#include "foundation/contracts/config/ITimeService.h"
#include "foundation/contracts/persistence/ISaveDataService.h"
#include "foundation/contracts/world/MapTypeProvider.h"
#include "foundation/frame/ICoroutineRunner.h"
#include "foundation/scenes/ISceneService.h"
#include "persistence/save/ISaveDataFactory.h"
#include "persistence/save/SaveFileUtility.h"

namespace game {

// Holds one record per type for the whole run and stores them as documents in the stored
// settings. The shop, challenges and battle pass records are not written before the server
// time is known. Every save of the main record adds the whole seconds played since the last.
// Saves made while booting reach the disk together once the first scene after boot is loaded.
class SaveDataService final : public ISaveDataService {
public:
    using Deps = engine::Deps<MapTypeProvider, ITimeService, ISceneService, ISaveDataFactory,
                              ICoroutineRunner, engine::IStoredSettings>;
    using Contracts = engine::Contracts<ISaveDataService>;

    SaveDataService(MapTypeProvider& mapTypeProvider, ITimeService& timeService,
                    ISceneService& sceneService, ISaveDataFactory& saveDataFactory,
                    ICoroutineRunner& coroutineRunner, engine::IStoredSettings& settings);

    using ISaveDataService::DeleteData;
    using ISaveDataService::HasData;
    using ISaveDataService::LoadData;
    using ISaveDataService::SaveData;

    engine::Event<>& OnLocalSave() override { return onLocalSave_; }
    game::SaveFileUtility& SaveFileUtility() override { return files_; }
    std::shared_ptr<game::SaveData> LoadData(const SaveRecordType& type) override;
    bool HasData(const SaveRecordType& type) const override;
    SaveOutcome SaveData(std::shared_ptr<game::SaveData> record) override;
    void DeleteData(const SaveRecordType& type) override;
    // A pass copies every registry record at once and writes them in one transaction at its
    // end; a pass stopped by a scene load stores nothing. A framed pass ends after a frame per
    // record and leaves the write to the store's worker where it has one; it reports once the
    // write is durable.
    void SaveLocalProgress(bool instant) override;
    MapSaveData& GetCurrentMapData() override;

private:
    // A save into the pass when one is given (Written there means added to it), else straight
    // to storage.
    SaveOutcome Store(const std::shared_ptr<game::SaveData>& record,
                      game::SaveFileUtility::Pass* pass);
    // False for a record that waits for the server time or is held back; else counts the
    // play time.
    bool PrepareWrite(game::SaveData& record);
    std::shared_ptr<game::SaveData> ReadStored(const SaveRecordType& type);
    bool WaitsForServerTime(const game::SaveData& record) const;
    bool HeldBack(const game::SaveData& record) const;
    void CountPlayTime(game::SaveData& record);
    engine::Routine SavePass(bool instant);
    void CommitInBackground(game::SaveFileUtility::Pass& pass, const engine::LifetimeWatch& alive);

    MapTypeProvider& mapTypeProvider_;
    ITimeService& timeService_;
    ISceneService& sceneService_;
    ISaveDataFactory& saveDataFactory_;
    ICoroutineRunner& coroutineRunner_;
    game::SaveFileUtility files_;
    std::map<const SaveRecordType*, std::shared_ptr<game::SaveData>> held_;
    // New-game records made without the configuration they derive from: held for this run and
    // never written, so a later start makes them again. Another record of the type (a cloud
    // download) is stored as usual.
    std::map<const SaveRecordType*, std::weak_ptr<game::SaveData>> heldBack_;
    // Real seconds since start-up at the last save of the main record, whole seconds only.
    double lastSaveSeconds_ = 0.0;
    engine::Event<> onLocalSave_;
    engine::ScopedSubscription bootEnded_;
    engine::Lifetime lifetime_;
};

}  // namespace game
