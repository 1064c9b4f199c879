#include "persistence/backend/CloudStorageHandler.h"

#include "engine/core/Log.h"

namespace game::gamekit {
namespace {

template <typename T>
Response<T> Logged(KitError error) {
    engine::log::Error(error.FullDescription());
    return Response<T>(std::move(error));
}

}  // namespace

CloudStorageHandler::CloudStorageHandler(ISessionHandler& sessionHandler, IBackendClient& client)
    : session_(sessionHandler.Session()), client_(client), sessionHandler_(sessionHandler) {
    subscription_ = sessionHandler_.OnSessionChange().Subscribe([this] { OnSessionChange(); });
}

CloudStorageHandler::~CloudStorageHandler() {
    Dispose();
}

void CloudStorageHandler::OnSessionChange() {
    session_ = sessionHandler_.Session();
}

void CloudStorageHandler::Dispose() {
    if (subscription_) {
        sessionHandler_.OnSessionChange().Unsubscribe(*subscription_);
        subscription_.reset();
    }
}

std::optional<KitError> CloudStorageHandler::ValidateSession() const {
    if (!session_ || session_->IsExpired() || session_->IsRefreshExpired()) {
        return KitError::Failure("Unexpected session state. Session or refresh token expired.");
    }
    return std::nullopt;
}

engine::Task<Response<StorageObjectAcks>> CloudStorageHandler::Save(
    std::vector<StorageEntry> entries) {
    if (auto invalid = ValidateSession()) {
        co_return Response<StorageObjectAcks>(std::move(*invalid));
    }
    std::vector<WriteStorageObject> objects;
    for (auto& entry : entries) {
        objects.push_back({std::move(entry.Collection), std::move(entry.Key), std::move(entry.Data),
                           std::nullopt, 1, 1});
    }
    std::optional<KitError> error;
    try {
        co_return Response<StorageObjectAcks>(
            co_await client_.WriteStorageObjectsAsync(session_, std::move(objects)));
    } catch (...) {
        error = KitError::FromCurrentException();
    }
    co_return Logged<StorageObjectAcks>(std::move(*error));
}

engine::Task<Response<std::vector<ApiStorageObject>>> CloudStorageHandler::Load(
    StorageFileInfo fileInfo) {
    if (auto invalid = ValidateSession()) {
        co_return Response<std::vector<ApiStorageObject>>(std::move(*invalid));
    }
    std::vector<StorageObjectId> ids;
    for (const auto& [key, collection] : fileInfo) {
        ids.push_back({collection, key, session_->UserId(), ""});
    }
    std::optional<KitError> error;
    try {
        co_return Response<std::vector<ApiStorageObject>>(
            co_await client_.ReadStorageObjectsAsync(session_, std::move(ids)));
    } catch (...) {
        error = KitError::FromCurrentException();
    }
    co_return Logged<std::vector<ApiStorageObject>>(std::move(*error));
}

engine::Task<Response<std::vector<StorageObjectId>>> CloudStorageHandler::Delete(
    std::vector<StorageObjectId>& ids) {
    if (auto invalid = ValidateSession()) {
        co_return Response<std::vector<StorageObjectId>>(std::move(*invalid));
    }
    for (auto& id : ids) {
        id.userId = session_->UserId();
    }
    // The caller's vector is not touched after this point.
    std::vector<StorageObjectId> sent = ids;
    std::optional<KitError> error;
    try {
        co_await client_.DeleteStorageObjectsAsync(session_, sent);
        co_return Response<std::vector<StorageObjectId>>(std::move(sent));
    } catch (...) {
        error = KitError::FromCurrentException();
    }
    co_return Logged<std::vector<StorageObjectId>>(std::move(*error));
}

}  // namespace game::gamekit
