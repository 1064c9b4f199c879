/*
 * Writes, reads, deletes and looks up JSON values in the storage table, where a row is addressed
 * by collection, key and user id. The request methods check the list in the body first, then take
 * the service lock and work through the entries in order. Writes and deletes run in one
 * transaction whose commit comes after the last entry, so one rejected entry fails the whole
 * request. Reads instead leave out entries that are missing or not readable. Writes and deletes
 * touch only rows under the caller's own id.
 */
#include <cctype>

#include "server/JsonText.h"
#include "server/backend/ApiError.h"
#include "server/backend/BackendCrypto.h"
#include "server/backend/BackendService.h"
#include "server/backend/RequestJson.h"

// Storage objects: each belongs to one user (or to the system, the nil id) and is read by
// others only when public.
namespace localserver::backend {
namespace {

constexpr const char* kSystemUser = "00000000-0000-0000-0000-000000000000";

// One checked entry of a write request. The permissions stay 64-bit so that the range check sees
// the number as sent, before anything narrows it to int.
struct WriteOp {
    std::string collection;
    std::string key;
    std::string value;
    std::optional<std::string> version;
    std::int64_t read = 1;
    std::int64_t write = 1;
};

// Returns a reference into `body`, which must outlive it. An absent, non-array or empty list is
// refused, and every item is known to be an object on return, so callers can read members without
// checking again.
const nlohmann::json& ArrayMember(const nlohmann::json& body, const char* name) {
    const auto* list = Member(body, name);
    if (!list || !list->is_array() || list->empty()) {
        throw ApiError::BadInput(std::string("Invalid input, no ") + name + " given.");
    }
    for (const auto& item : *list) {
        if (!item.is_object()) {
            throw ApiError::BadInput(std::string("Invalid input, ") + name + " must be objects.");
        }
    }
    return *list;
}

WriteOp ReadWriteOp(const nlohmann::json& object) {
    WriteOp op;
    op.collection = StringMember(object, "collection");
    op.key = StringMember(object, "key");
    op.value = StringMember(object, "value");
    if (op.collection.empty() || op.key.empty() || op.value.empty()) {
        throw ApiError::BadInput("Invalid collection, key or value.");
    }
    if (!IsJsonObjectText(op.value)) {
        throw ApiError::BadInput("Value must be a JSON object.");
    }
    // An absent version leaves the optional unset. One sent as empty text is kept as "", which
    // WriteStorage also treats as no condition.
    if (Member(object, "version")) {
        op.version = StringMember(object, "version");
    }
    op.read = IntegerMember(object, "permission_read").value_or(1);
    op.write = IntegerMember(object, "permission_write").value_or(1);
    // Read takes 0 to 2 and write 0 or 1. ReadStorage and DeleteStorage rely on these meanings,
    // and the range keeps FindObject's casts to int lossless.
    if (op.read < 0 || op.read > 2 || op.write < 0 || op.write > 1) {
        throw ApiError::BadInput("Invalid read or write permission.");
    }
    return op;
}

// 8-4-4-4-12 hex digits. Checked by hand: a std::regex here made the sanitized build's
// compiler warn of an uninitialized std::function inside the regex code, and its header is heavy.
bool IsUuid(const std::string& text) {
    if (text.size() != 36) {
        return false;
    }
    for (std::size_t i = 0; i < text.size(); ++i) {
        // The dashes follow from the group lengths: 8, then 8+1+4 = 13, 18 and 23, which leaves 12
        // digits up to 36.
        const bool dash = i == 8 || i == 13 || i == 18 || i == 23;
        // The cast matters because isxdigit is undefined for negative char values. Upper and lower
        // case both pass, and the text is later used as sent.
        if (dash ? text[i] != '-' : !std::isxdigit(static_cast<unsigned char>(text[i]))) {
            return false;
        }
    }
    return true;
}

}  // namespace

nlohmann::json BackendService::WriteStorage(const Caller& caller, const nlohmann::json& body) {
    std::vector<WriteOp> ops;
    // All entries are parsed before the lock is taken, so malformed input is refused without
    // touching the database.
    for (const auto& object : ArrayMember(body, "objects")) {
        ops.push_back(ReadWriteOp(object));
    }
    // Declared before the transaction, so the transaction ends while the lock is still held.
    std::lock_guard lock(mutex_);
    Transaction transaction(db_);
    nlohmann::json acks = nlohmann::json::array();
    for (const auto& op : ops) {
        Statement existing(db_,
                           "SELECT version, permission_write, create_time FROM storage "
                           "WHERE collection = ? AND key = ? AND user_id = ?");
        const bool exists =
            existing.Bind(1, op.collection).Bind(2, op.key).Bind(3, caller.userId).Step();
        // A row stored with write permission 0 is frozen even for its owner: it can be neither
        // overwritten here nor removed by DeleteStorage.
        if (exists && existing.Integer(1) == 0) {
            throw ApiError::BadInput("Storage write rejected - permission denied.");
        }
        // "*" demands that no row exists, any other non-empty version must equal the stored one,
        // and no version writes unconditionally. With "v1" stored, "v1" passes while "*" and "v2"
        // are rejected; "v1" with no row is rejected too. Later entries see earlier ones, so "*"
        // twice for one key fails on the second.
        const bool mustBeNew = op.version && *op.version == "*";
        const bool mustMatch = op.version && !op.version->empty() && !mustBeNew;
        if ((mustBeNew && exists) || (mustMatch && (!exists || existing.Text(0) != *op.version))) {
            throw ApiError::BadInput("Storage write rejected - version check failed.");
        }
        // REPLACE deletes the old row and inserts a new one, so the original creation time has to
        // be carried over by hand.
        const std::int64_t created = exists ? existing.Integer(2) : Now();
        const std::string version = ContentVersion(op.value);
        Statement(db_,
                  "INSERT OR REPLACE INTO storage (collection, key, user_id, value, version, "
                  "permission_read, permission_write, create_time, update_time) "
                  "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?)")
            .Bind(1, op.collection)
            .Bind(2, op.key)
            .Bind(3, caller.userId)
            .Bind(4, op.value)
            .Bind(5, version)
            .Bind(6, op.read)
            .Bind(7, op.write)
            .Bind(8, created)
            .Bind(9, Now())
            .Run();
        acks.push_back({{"collection", op.collection},
                        {"key", op.key},
                        {"version", version},
                        {"user_id", caller.userId},
                        {"create_time", Rfc3339(created)},
                        {"update_time", Rfc3339(Now())}});
    }
    transaction.Commit();
    return {{"acks", acks}};
}

nlohmann::json BackendService::ReadStorage(const Caller& caller, const nlohmann::json& body) {
    const auto& ids = ArrayMember(body, "object_ids");
    std::lock_guard lock(mutex_);
    nlohmann::json objects = nlohmann::json::array();
    for (const auto& id : ids) {
        std::string owner = StringMember(id, "user_id");
        // No user id means a system object. A malformed id fails the whole request, unlike an
        // object that isn't found.
        if (owner.empty()) {
            owner = kSystemUser;
        } else if (!IsUuid(owner)) {
            throw ApiError::BadInput("Invalid user ID.");
        }
        Statement select(
            db_,
            "SELECT value, version, permission_read, permission_write, create_time, "
            "update_time FROM storage WHERE collection = ? AND key = ? AND user_id = ?");
        if (!select.Bind(1, StringMember(id, "collection"))
                 .Bind(2, StringMember(id, "key"))
                 .Bind(3, owner)
                 .Step()) {
            continue;
        }
        const std::int64_t read = select.Integer(2);
        // 2 is readable by any caller, 1 by the owner alone, and 0 by nobody through this method,
        // not even the owner. Hidden rows are skipped just like missing ones, so the answer
        // doesn't reveal that they exist.
        if (read != 2 && !(read == 1 && owner == caller.userId)) {
            continue;
        }
        nlohmann::json object = {{"collection", StringMember(id, "collection")},
                                 {"key", StringMember(id, "key")},
                                 {"user_id", owner},
                                 {"value", select.Text(0)},
                                 {"version", select.Text(1)},
                                 {"permission_read", read},
                                 {"create_time", Rfc3339(select.Integer(4))},
                                 {"update_time", Rfc3339(select.Integer(5))}};
        // A write permission of 0 is left out of the answer, so clients must read its absence as
        // 0.
        if (select.Integer(3) != 0) {
            object["permission_write"] = select.Integer(3);
        }
        objects.push_back(std::move(object));
    }
    // With nothing to return the answer is {}, without an empty "objects" list.
    return objects.empty() ? nlohmann::json::object() : nlohmann::json{{"objects", objects}};
}

nlohmann::json BackendService::DeleteStorage(const Caller& caller, const nlohmann::json& body) {
    const auto& ids = ArrayMember(body, "object_ids");
    std::lock_guard lock(mutex_);
    Transaction transaction(db_);
    for (const auto& id : ids) {
        const std::string version = StringMember(id, "version");
        // Existence, ownership, write permission and version are all tested in the WHERE clause.
        // The version is bound twice: once to let an empty one match any row, once to compare. "*"
        // has no special meaning here.
        Statement(db_,
                  "DELETE FROM storage WHERE collection = ? AND key = ? AND user_id = ? "
                  "AND permission_write > 0 AND (? = '' OR version = ?)")
            .Bind(1, StringMember(id, "collection"))
            .Bind(2, StringMember(id, "key"))
            .Bind(3, caller.userId)
            .Bind(4, version)
            .Bind(5, version)
            .Run();
        // Must be read before another write changes the count. Naming the same object twice in one
        // request ends here, since the second delete finds no row.
        if (db_.Changes() == 0) {
            throw ApiError::BadInput(
                "Storage delete rejected - not found, version check failed, or permission denied.");
        }
    }
    transaction.Commit();
    return nlohmann::json::object();
}

// Applies no permission check, so it also returns rows that ReadStorage hides. The user id is
// matched as given: an empty one does not stand for the system user.
std::optional<StoredObject> BackendService::FindObject(const std::string& collection,
                                                       const std::string& key,
                                                       const std::string& userId) {
    std::lock_guard lock(mutex_);
    Statement select(db_,
                     "SELECT value, version, permission_read, permission_write FROM storage "
                     "WHERE collection = ? AND key = ? AND user_id = ?");
    if (!select.Bind(1, collection).Bind(2, key).Bind(3, userId).Step()) {
        return std::nullopt;
    }
    return StoredObject{collection,
                        key,
                        userId,
                        select.Text(0),
                        select.Text(1),
                        static_cast<int>(select.Integer(2)),
                        static_cast<int>(select.Integer(3))};
}

}  // namespace localserver::backend
