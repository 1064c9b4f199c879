/*
 * Answers cloud queries with tasks that already hold their result, so no test has to wait on a
 * transfer. Uploads and downloads succeed without moving data, and the account reports no user,
 * zero playtime and no conflict, which keeps the answers consistent with one another.
 */
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "persistence/cloud/ICloudSaveService.h"

namespace test_support {

// A cloud account that holds no records; tests override the transfers they watch.
class NoCloudRecords : public game::ICloudSaveService {
public:
    engine::Task<void> Download() override { return engine::CompletedTask(); }
    engine::Task<void> Upload() override { return engine::CompletedTask(); }
    engine::Task<void> ReplaceDeviceRecords() override { return engine::CompletedTask(); }
    engine::Task<bool> IsUserExists() override { return engine::Task<bool>::FromResult(false); }
    engine::Task<std::shared_ptr<game::SaveData>> DownloadRecord(const game::SaveRecordType&,
                                                                 std::string) override {
        // An absent record is a successful task holding a null pointer, not a failed task, so
        // callers have to check the pointer.
        return engine::Task<std::shared_ptr<game::SaveData>>::FromResult(nullptr);
    }
    engine::Task<bool> IsCloudHasMorePlaytime() override {
        return engine::Task<bool>::FromResult(false);
    }
    engine::Task<std::int64_t> GetCloudPlaytime() override {
        return engine::Task<std::int64_t>::FromResult(0);
    }
    engine::Task<bool> CloudHasForcedConflict() override {
        return engine::Task<bool>::FromResult(false);
    }
};

}  // namespace test_support
