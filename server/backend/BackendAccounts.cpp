/*
 * Reads and changes the caller's own account row and the identities that can sign in to it, which
 * are device ids in user_devices and one Google id in users. The public methods hold the service
 * mutex across their checks and writes, so nothing changes between the two. FindUser,
 * VerifiedGoogleId and IdentifierCount take no lock and rely on the caller holding it. Refusals
 * are thrown as ApiError, and successful changes answer with an empty object.
 */
#include <algorithm>

#include "server/backend/ApiError.h"
#include "server/backend/BackendService.h"
#include "server/backend/RequestJson.h"

// Accounts: reading and updating the caller's account, linking and unlinking identities.
namespace localserver::backend {
namespace {

// Both unlink methods give this one answer whether the identifier is not the caller's or is the
// last one left.
constexpr const char* kLastIdentifier =
    "Cannot unlink last account identifier. Check profile exists and is not last link.";

// Leaves an empty value out, so an unset column shows as a missing member and not as an empty
// string.
void PutIfSet(nlohmann::json& object, const char* name, const std::string& value) {
    if (!value.empty()) {
        object[name] = value;
    }
}

}  // namespace

nlohmann::json BackendService::GetAccount(const Caller& caller) {
    std::lock_guard lock(mutex_);
    const auto user = FindUser(caller.userId);
    if (!user) {
        throw ApiError::NotFound("Account not found.");
    }
    // The metadata goes out as its stored JSON text in a single string, not as a nested object.
    nlohmann::json userJson = {{"id", user->id},
                               {"username", user->username},
                               {"metadata", user->metadata},
                               {"create_time", Rfc3339(user->createTime)},
                               {"update_time", Rfc3339(user->updateTime)}};
    PutIfSet(userJson, "display_name", user->displayName);
    PutIfSet(userJson, "avatar_url", user->avatarUrl);
    PutIfSet(userJson, "lang_tag", user->langTag);
    PutIfSet(userJson, "location", user->location);
    PutIfSet(userJson, "timezone", user->timezone);
    PutIfSet(userJson, "google_id", user->googleId.value_or(""));
    nlohmann::json account = {{"user", userJson}};
    Statement devices(db_, "SELECT id FROM user_devices WHERE user_id = ? ORDER BY rowid");
    devices.Bind(1, caller.userId);
    while (devices.Step()) {
        // The first push_back turns the new null member into an array, so an account without
        // devices has no "devices" member at all.
        account["devices"].push_back({{"id", devices.Text(0)}});
    }
    return account;
}

nlohmann::json BackendService::UpdateAccount(const Caller& caller, const nlohmann::json& body) {
    static constexpr const char* kFields[] = {"username", "display_name", "avatar_url",
                                              "lang_tag", "location",     "timezone"};
    // Collects just the fields present in the body, so an absent field keeps its stored value. A
    // body with none of them is refused before the database is touched.
    std::vector<std::pair<std::string, std::string>> changes;
    for (const char* field : kFields) {
        if (Member(body, field)) {
            changes.emplace_back(field, StringMember(body, field));
        }
    }
    if (changes.empty()) {
        throw ApiError::BadInput("No fields to update.");
    }
    std::lock_guard lock(mutex_);
    // One transaction spans all the fields, so an error in one of them does not leave the others
    // half applied.
    Transaction transaction(db_);
    for (const auto& [field, value] : changes) {
        if (field == "username") {
            if (value.empty() || value.size() > 128) {
                throw ApiError::BadInput("Username invalid, must be 1-128 bytes.");
            }
            // Leaving out the caller's own row lets them send their current username again without
            // an error.
            Statement taken(db_, "SELECT 1 FROM users WHERE username = ? AND id <> ?");
            if (taken.Bind(1, value).Bind(2, caller.userId).Step()) {
                throw ApiError::BadInput("Username is already in use.");
            }
        }
        // The column name comes from the fixed list above, never from the request.
        Statement(db_, "UPDATE users SET " + field + " = ?, update_time = ? WHERE id = ?")
            .Bind(1, value)
            .Bind(2, Now())
            .Bind(3, caller.userId)
            .Run();
    }
    transaction.Commit();
    return nlohmann::json::object();
}

nlohmann::json BackendService::LinkDevice(const Caller& caller, const nlohmann::json& body) {
    const std::string id = StringMember(body, "id");
    if (id.size() < 10 || id.size() > 128) {
        throw ApiError::BadInput("Device ID invalid, must be 10-128 bytes.");
    }
    std::lock_guard lock(mutex_);
    Statement owner(db_, "SELECT user_id FROM user_devices WHERE id = ?");
    // Looked up before the insert because the id is the primary key: a device of another account
    // gets a 409 here instead of a failed insert.
    if (owner.Bind(1, id).Step()) {
        if (owner.Text(0) != caller.userId) {
            throw ApiError::Conflict("Device ID already in use.");
        }
        // The device is already the caller's, so repeating the call succeeds and adds nothing.
        return nlohmann::json::object();
    }
    Statement(db_, "INSERT INTO user_devices (id, user_id) VALUES (?, ?)")
        .Bind(1, id)
        .Bind(2, caller.userId)
        .Run();
    return nlohmann::json::object();
}

nlohmann::json BackendService::UnlinkDevice(const Caller& caller, const nlohmann::json& body) {
    const std::string id = StringMember(body, "id");
    std::lock_guard lock(mutex_);
    Statement owner(db_, "SELECT 1 FROM user_devices WHERE id = ? AND user_id = ?");
    // With one device and a Google id the count is 2 and the device may go; the next unlink sees 1
    // and is refused, so the account keeps a way to sign in.
    if (!owner.Bind(1, id).Bind(2, caller.userId).Step() || IdentifierCount(caller.userId) <= 1) {
        throw ApiError::Forbidden(kLastIdentifier);
    }
    // The id alone is enough here, as the check above found it to be the caller's under the same
    // lock.
    Statement(db_, "DELETE FROM user_devices WHERE id = ?").Bind(1, id).Run();
    return nlohmann::json::object();
}

nlohmann::json BackendService::LinkGoogle(const Caller& caller, const nlohmann::json& body) {
    std::lock_guard lock(mutex_);
    // Verified after locking, because it reads the secret from the shared settings.
    const std::string googleId = VerifiedGoogleId(body);
    Statement owner(db_, "SELECT id FROM users WHERE google_id = ?");
    if (owner.Bind(1, googleId).Step()) {
        if (owner.Text(0) != caller.userId) {
            throw ApiError::Conflict("Google ID is already in use.");
        }
        return nlohmann::json::object();
    }
    // An account has a single google_id column, so linking another Google id replaces the earlier
    // one.
    Statement(db_, "UPDATE users SET google_id = ?, update_time = ? WHERE id = ?")
        .Bind(1, googleId)
        .Bind(2, Now())
        .Bind(3, caller.userId)
        .Run();
    return nlohmann::json::object();
}

nlohmann::json BackendService::UnlinkGoogle(const Caller& caller, const nlohmann::json& body) {
    std::lock_guard lock(mutex_);
    const auto user = FindUser(caller.userId);
    if (!user) {
        throw ApiError::NotFound("Account not found.");
    }
    // The token is optional. Without one the account's own Google id is meant; with one it must
    // verify and then match the linked id.
    const bool named = !StringMember(body, "token").empty();
    const std::string googleId = named ? VerifiedGoogleId(body) : user->googleId.value_or("");
    // The test for a missing id must come first, since the comparison after it dereferences the
    // optional.
    if (!user->googleId || *user->googleId != googleId || IdentifierCount(caller.userId) <= 1) {
        throw ApiError::Forbidden(kLastIdentifier);
    }
    Statement(db_, "UPDATE users SET google_id = NULL, update_time = ? WHERE id = ?")
        .Bind(1, Now())
        .Bind(2, caller.userId)
        .Run();
    return nlohmann::json::object();
}

// Adds the device rows to 1 or 0 for the Google id, so two devices and a Google id give 3. Both
// subqueries use ?1, so a single Bind fills them. The caller holds the lock.
int BackendService::IdentifierCount(const std::string& userId) {
    Statement count(db_,
                    "SELECT (SELECT COUNT(*) FROM user_devices WHERE user_id = ?1) + "
                    "(SELECT COUNT(*) FROM users WHERE id = ?1 AND google_id IS NOT NULL)");
    count.Bind(1, userId).Step();
    return static_cast<int>(count.Integer(0));
}

}  // namespace localserver::backend
