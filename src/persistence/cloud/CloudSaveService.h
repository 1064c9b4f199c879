#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/di/Declarations.h"
#include "foundation/contracts/persistence/ISaveDataService.h"
#include "persistence/backend/ICloudStorageService.h"
#include "persistence/backend/ISessionHandler.h"
#include "persistence/cloud/ICloudSaveService.h"
#include "persistence/records/GameSaveDataV2.h"

namespace game {

// Mirrors the registry records to the signed-in account's storage objects, one per record
// type in one collection, and reads them back. Every operation reads the device or the server
// anew; the one thing kept is whether the last read failed, which holds uploads: records the
// device neither read nor chose never go up over the account's.
class CloudSaveService final : public ICloudSaveService {
public:
    static constexpr const char* COLLECTION = "Default";

    using Deps =
        engine::Deps<ISaveDataService, gamekit::ICloudStorageService, gamekit::ISessionHandler>;
    using Contracts = engine::Contracts<ICloudSaveService>;

    CloudSaveService(ISaveDataService& saveDataService, gamekit::ICloudStorageService& storage,
                     gamekit::ISessionHandler& sessions);

    using ICloudSaveService::Download;
    engine::Task<void> Download() override;
    engine::Task<void> Upload() override;
    engine::Task<void> ReplaceDeviceRecords() override;
    engine::Task<bool> IsUserExists() override;
    engine::Task<std::shared_ptr<SaveData>> DownloadRecord(const SaveRecordType& type,
                                                           std::string collection) override;
    engine::Task<bool> IsCloudHasMorePlaytime() override;
    engine::Task<std::int64_t> GetCloudPlaytime() override;
    engine::Task<bool> CloudHasForcedConflict() override;

private:
    std::vector<gamekit::StorageEntry> CreateSaveInfos();
    static gamekit::StorageFileInfo CreateDownloadInfos();
    // The objects found; a failed read is logged and thrown.
    engine::Task<std::vector<gamekit::ApiStorageObject>> Read(gamekit::StorageFileInfo fileInfo);
    // One write, and when it fails one session restore and one more write.
    engine::Task<gamekit::Response<gamekit::StorageObjectAcks>> Write(
        std::vector<gamekit::StorageEntry> entries);
    std::shared_ptr<SaveData> ReadValue(const SaveRecordType& type,
                                        const gamekit::ApiStorageObject& object);
    engine::Task<std::vector<std::shared_ptr<SaveData>>> ReadAll();
    // Throws when the account has no readable cloud main record.
    engine::Task<std::shared_ptr<GameSaveDataV2>> CloudMainRecord();

    ISaveDataService& saveDataService_;
    gamekit::ICloudStorageService& storage_;
    gamekit::ISessionHandler& sessions_;
    // Set by a read that failed or did not read, cleared by one that succeeded.
    bool uploadsHeld_ = false;
};

}  // namespace game
