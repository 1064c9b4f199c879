#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/schema/JsonInterop.h"
#include "engine/tasks/Task.h"
#include "persistence/backend/ApiTypes.h"
#include "persistence/backend/Response.h"
#include "persistence/backend/StorageEntry.h"

namespace game::gamekit {

// Key to collection name: the objects of the signed-in user to read.
using StorageFileInfo = std::map<std::string, std::string>;

// The signed-in user's storage objects.
class ICloudStorageService {
public:
    virtual ~ICloudStorageService() = default;

    virtual engine::Task<Response<StorageObjectAcks>> Save(std::vector<StorageEntry> entries) = 0;
    // The objects found, in the server's order; missing keys are simply absent.
    virtual engine::Task<Response<std::vector<ApiStorageObject>>> Load(
        StorageFileInfo fileInfo) = 0;
    // Sets every id's user id to the session's before sending (in the caller's vector, before
    // the call first waits); the payload is the ids sent.
    virtual engine::Task<Response<std::vector<StorageObjectId>>> Delete(
        std::vector<StorageObjectId>& ids) = 0;

    // Every value read as JSON into a T (through its from_json); a value that does not read
    // fails the whole load.
    template <typename T>
    engine::Task<Response<std::vector<T>>> Load(StorageFileInfo fileInfo) {
        Response<std::vector<ApiStorageObject>> loaded = co_await Load(std::move(fileInfo));
        if (loaded.Failed()) {
            co_return Response<std::vector<T>>(*loaded.Exception());
        }
        std::vector<T> values;
        try {
            for (const auto& object : loaded.Payload()) {
                values.push_back(engine::ParseBoundedJsonOrThrow(object.value).template get<T>());
            }
        } catch (const std::exception& problem) {
            auto error = KitError::Data(problem.what());
            engine::log::Error(error.FullDescription());
            co_return Response<std::vector<T>>(std::move(error));
        }
        co_return Response<std::vector<T>>(std::move(values));
    }
};

}  // namespace game::gamekit
