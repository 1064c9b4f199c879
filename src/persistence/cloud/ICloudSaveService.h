#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "engine/tasks/Task.h"
#include "foundation/contracts/persistence/SaveData.h"
#include "foundation/contracts/persistence/SaveRecordType.h"
#include "persistence/backend/KitError.h"

namespace game {

// The backend's copy of the cloud-synced save records. A read that fails (no session, the
// server unreachable or refusing) is logged and faults the task with gamekit::KitException;
// the device's records stay as they were.
class ICloudSaveService {
public:
    virtual ~ICloudSaveService() = default;

    // Stores every cloud record of the account on the device. The read is taken whole or not
    // at all: a value that does not read faults the task and nothing is stored.
    virtual engine::Task<void> Download() = 0;
    // Writes every cloud-synced record in one batch; without a signed-in account, or while a
    // failed read holds uploads, it completes at once and writes nothing. A failed write is
    // logged, never thrown.
    virtual engine::Task<void> Upload() = 0;
    // After an account switch: the device's registry records become exactly the account's
    // (a type the account lacks starts anew) and the pending switch ends. Faults, changing
    // nothing, when the account's records cannot be read whole.
    virtual engine::Task<void> ReplaceDeviceRecords() = 0;
    // True when the account holds a cloud main record.
    virtual engine::Task<bool> IsUserExists() = 0;
    // The record of the given type from the collection, or null when there is none or it does
    // not read. Nothing is stored on the device.
    virtual engine::Task<std::shared_ptr<SaveData>> DownloadRecord(const SaveRecordType& type,
                                                                   std::string collection) = 0;
    // These need a cloud main record and fault without one.
    virtual engine::Task<bool> IsCloudHasMorePlaytime() = 0;
    virtual engine::Task<std::int64_t> GetCloudPlaytime() = 0;
    virtual engine::Task<bool> CloudHasForcedConflict() = 0;

    template <typename T>
    engine::Task<std::shared_ptr<T>> Download(std::string collection) {
        std::shared_ptr<SaveData> record =
            co_await DownloadRecord(T::Type(), std::move(collection));
        co_return std::dynamic_pointer_cast<T>(std::move(record));
    }
};

}  // namespace game
