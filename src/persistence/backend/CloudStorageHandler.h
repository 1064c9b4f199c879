#pragma once

#include <optional>

#include "engine/core/Event.h"
#include "persistence/backend/IBackendClient.h"
#include "persistence/backend/ICloudStorageService.h"
#include "persistence/backend/ISessionHandler.h"

namespace game::gamekit {

// Reads, writes and deletes the signed-in user's storage objects, with its own copy of the
// session that follows every successful restore. No retries: a failure goes back at once.
class CloudStorageHandler : public virtual ICloudStorageService {
public:
    CloudStorageHandler(ISessionHandler& sessionHandler, IBackendClient& client);
    ~CloudStorageHandler() override;

    using ICloudStorageService::Load;
    engine::Task<Response<StorageObjectAcks>> Save(std::vector<StorageEntry> entries) override;
    engine::Task<Response<std::vector<ApiStorageObject>>> Load(StorageFileInfo fileInfo) override;
    engine::Task<Response<std::vector<StorageObjectId>>> Delete(
        std::vector<StorageObjectId>& ids) override;

    void OnSessionChange();
    // Null when the session can be used.
    std::optional<KitError> ValidateSession() const;
    void Dispose();

private:
    SessionPtr session_;
    IBackendClient& client_;
    ISessionHandler& sessionHandler_;
    std::optional<engine::SubscriptionId> subscription_;
};

}  // namespace game::gamekit
