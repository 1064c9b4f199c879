#pragma once

#include <optional>
#include <string>
#include <vector>

namespace game::gamekit {

// The backend's records as the kit reads and writes them.

struct ApiUser {
    std::string id;
    std::string username;
    std::string displayName;
    std::string googleId;  // empty when no Google account is linked
    std::string metadata;  // JSON text, "{}" when none was set
};

struct ApiAccountDevice {
    std::string id;
};

struct ApiAccount {
    ApiUser user;
    std::vector<ApiAccountDevice> devices;
};

struct WriteStorageObject {
    std::string collection;
    std::string key;
    std::string value;
    std::optional<std::string> version;  // none: the write does not depend on it
    std::optional<int> permissionRead;
    std::optional<int> permissionWrite;
};

struct StorageObjectId {
    std::string collection;
    std::string key;
    std::string userId;  // read: the owner; a delete never sends it
    std::string version;
};

struct ApiStorageObject {
    std::string collection;
    std::string key;
    std::string userId;
    std::string value;
    std::string version;
    int permissionRead = 0;
    int permissionWrite = 0;
};

struct StorageObjectAck {
    std::string collection;
    std::string key;
    std::string version;
    std::string userId;
};

struct StorageObjectAcks {
    std::vector<StorageObjectAck> acks;
};

}  // namespace game::gamekit
