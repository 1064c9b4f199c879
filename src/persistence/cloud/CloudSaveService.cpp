#include "persistence/cloud/CloudSaveService.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "foundation/logging/Log.h"
#include "persistence/save/SaveDataRegistry.h"
#include "persistence/save/SaveFileUtility.h"

namespace game {
namespace {

const SaveRecordType* RegistryTypeOf(const std::string& key) {
    for (const SaveRecordType* type : SaveDataRegistry::Types()) {
        if (type->Key() == key) {
            return type;
        }
    }
    return nullptr;
}

gamekit::StorageFileInfo OneRecord(const SaveRecordType& type, std::string collection) {
    gamekit::StorageFileInfo info;
    info[type.Key()] = std::move(collection);
    return info;
}

}  // namespace

CloudSaveService::CloudSaveService(ISaveDataService& saveDataService,
                                   gamekit::ICloudStorageService& storage,
                                   gamekit::ISessionHandler& sessions)
    : saveDataService_(saveDataService), storage_(storage), sessions_(sessions) {}

std::vector<gamekit::StorageEntry> CloudSaveService::CreateSaveInfos() {
    std::vector<gamekit::StorageEntry> entries;
    for (const SaveRecordType* type : SaveDataRegistry::Types()) {
        const std::shared_ptr<SaveData> record = saveDataService_.LoadData(*type);
        entries.push_back({type->Key(), type->Write(*record), COLLECTION});
    }
    return entries;
}

gamekit::StorageFileInfo CloudSaveService::CreateDownloadInfos() {
    gamekit::StorageFileInfo info;
    for (const SaveRecordType* type : SaveDataRegistry::Types()) {
        info[type->Key()] = COLLECTION;
    }
    return info;
}

engine::Task<void> CloudSaveService::Upload() {
    if (!sessions_.Session()) {
        co_return;
    }
    if (uploadsHeld_) {
        engine::log::Warning(
            "[CloudSaveService] Upload skipped: the account's records could not be read, so "
            "the device plays offline with its own records until a read succeeds.");
        co_return;
    }
    const gamekit::Response<gamekit::StorageObjectAcks> written = co_await Write(CreateSaveInfos());
    if (written.Failed()) {
        engine::log::Error("[CloudSaveService] Upload to cloud storage failed: " +
                           written.Exception()->FullDescription());
        co_return;
    }
    Log::Cloud("Uploading local data to cloud storage");
}

engine::Task<gamekit::Response<gamekit::StorageObjectAcks>> CloudSaveService::Write(
    std::vector<gamekit::StorageEntry> entries) {
    gamekit::Response<gamekit::StorageObjectAcks> written = co_await storage_.Save(entries);
    if (!written.Failed()) {
        co_return written;
    }
    // An expired or rejected session must not end uploads for the rest of the run.
    const gamekit::Response<> restored =
        co_await sessions_.RestoreSession(gamekit::RestoreReason::RpcRepair);
    if (restored.Failed()) {
        co_return written;
    }
    co_return co_await storage_.Save(std::move(entries));
}

engine::Task<std::vector<gamekit::ApiStorageObject>> CloudSaveService::Read(
    gamekit::StorageFileInfo fileInfo) {
    gamekit::Response<std::vector<gamekit::ApiStorageObject>> loaded =
        co_await storage_.Load(std::move(fileInfo));
    if (loaded.Failed()) {
        engine::log::Error("[CloudSaveService] Cloud storage read failed: " +
                           loaded.Exception()->FullDescription());
        uploadsHeld_ = true;
        throw gamekit::KitException(*loaded.Exception());
    }
    uploadsHeld_ = false;
    co_return std::move(loaded.Payload());
}

// The record an object holds, or null (logged) when its value does not read; then nothing
// may be uploaded over the value that could not be read.
std::shared_ptr<SaveData> CloudSaveService::ReadValue(const SaveRecordType& type,
                                                      const gamekit::ApiStorageObject& object) {
    std::shared_ptr<SaveData> record = type.Create();
    const engine::ReadResult read = type.Read(object.value, *record);
    if (!read.Ok()) {
        engine::log::Error("[CloudSaveService] The cloud value of " + object.key +
                           " could not be read. " + read.error);
        uploadsHeld_ = true;
        return nullptr;
    }
    return record;
}

// Every record of the account, or a fault: a read is used whole or not at all.
engine::Task<std::vector<std::shared_ptr<SaveData>>> CloudSaveService::ReadAll() {
    const std::vector<gamekit::ApiStorageObject> objects = co_await Read(CreateDownloadInfos());
    std::vector<std::shared_ptr<SaveData>> records;
    for (const auto& object : objects) {
        const SaveRecordType* type = RegistryTypeOf(object.key);
        if (type == nullptr) {
            continue;
        }
        std::shared_ptr<SaveData> record = ReadValue(*type, object);
        if (!record) {
            throw gamekit::KitException(gamekit::KitError::Data(
                "The cloud value of " + object.key + " does not read; no record was taken."));
        }
        records.push_back(std::move(record));
    }
    co_return records;
}

engine::Task<void> CloudSaveService::Download() {
    if (!sessions_.Session()) {
        engine::log::Error("Cannot download save data. User is not logged in.");
        co_return;
    }
    std::vector<std::shared_ptr<SaveData>> records = co_await ReadAll();
    for (std::shared_ptr<SaveData>& record : records) {
        saveDataService_.SaveData(std::move(record));
    }
}

engine::Task<void> CloudSaveService::ReplaceDeviceRecords() {
    if (!sessions_.Session()) {
        throw gamekit::KitException(
            gamekit::KitError::Failure("No account is signed in to take the records from."));
    }
    const std::vector<std::shared_ptr<SaveData>> records = co_await ReadAll();
    for (const SaveRecordType* type : SaveDataRegistry::Types()) {
        const auto found = std::find_if(records.begin(), records.end(),
                                        [type](const auto& r) { return &r->RecordType() == type; });
        if (found != records.end()) {
            saveDataService_.SaveData(*found);
        } else {
            saveDataService_.DeleteData(*type);
        }
    }
    saveDataService_.SaveFileUtility().SetAccountSwitchPending(false).Ok();
}

engine::Task<bool> CloudSaveService::IsUserExists() {
    const std::vector<gamekit::ApiStorageObject> objects =
        co_await Read(OneRecord(GameSaveDataV2::Type(), COLLECTION));
    co_return !objects.empty();
}

engine::Task<std::shared_ptr<SaveData>> CloudSaveService::DownloadRecord(const SaveRecordType& type,
                                                                         std::string collection) {
    const std::vector<gamekit::ApiStorageObject> objects =
        co_await Read(OneRecord(type, collection));
    if (objects.empty()) {
        engine::log::Error("Save data with key " + type.Key() + " not found in collection " +
                           collection);
        co_return nullptr;
    }
    // Only a registry record is read back.
    if (RegistryTypeOf(objects.front().key) != &type) {
        co_return nullptr;
    }
    co_return ReadValue(type, objects.front());
}

engine::Task<std::shared_ptr<GameSaveDataV2>> CloudSaveService::CloudMainRecord() {
    std::shared_ptr<GameSaveDataV2> cloud = co_await Download<GameSaveDataV2>(COLLECTION);
    if (!cloud) {
        throw gamekit::KitException(
            gamekit::KitError::Data("The account holds no readable cloud GameSaveDataV2."));
    }
    co_return cloud;
}

engine::Task<bool> CloudSaveService::IsCloudHasMorePlaytime() {
    const std::shared_ptr<GameSaveDataV2> cloud = co_await CloudMainRecord();
    const std::shared_ptr<GameSaveDataV2> local = saveDataService_.LoadData<GameSaveDataV2>();
    co_return cloud->actualPlaytime > local->actualPlaytime;
}

engine::Task<std::int64_t> CloudSaveService::GetCloudPlaytime() {
    const std::shared_ptr<GameSaveDataV2> cloud = co_await CloudMainRecord();
    co_return cloud->actualPlaytime;
}

engine::Task<bool> CloudSaveService::CloudHasForcedConflict() {
    const std::shared_ptr<GameSaveDataV2> cloud = co_await CloudMainRecord();
    co_return cloud->forceCloudConflict;
}

}  // namespace game
