/*
 * Signs users in, checks their requests and manages their sessions over a SQLite database. A
 * sign-in resolves a device or Google id to a user, creating one if asked, and IssueTokens then
 * signs a session token and a refresh token and stores one sessions row for the pair. Authorize
 * and Refresh accept a token if its signature, its expiry and that row all hold, which is how
 * Logout can end tokens early. Public methods that use the database or the settings take the
 * mutex; SignIn, IssueTokens, FindUser and VerifiedGoogleId expect it to be held.
 */
#include "server/backend/BackendService.h"

#include <algorithm>

#include "server/backend/ApiError.h"
#include "server/backend/BackendCrypto.h"
#include "server/backend/PlayGamesCode.h"
#include "server/backend/RequestJson.h"
#include "server/backend/SessionToken.h"

namespace localserver::backend {
namespace {

// Each statement can run again on an existing database. Devices and sessions are tied to their
// user and cascade on delete, while storage and validated_purchases have no such tie. SQLite lets
// a UNIQUE column hold many NULLs, so any number of accounts can be without a Google id.
constexpr std::string_view kSchema = R"(
CREATE TABLE IF NOT EXISTS signing_keys (
    name TEXT PRIMARY KEY,
    key TEXT NOT NULL
);
CREATE TABLE IF NOT EXISTS users (
    id TEXT PRIMARY KEY,
    username TEXT NOT NULL UNIQUE,
    display_name TEXT NOT NULL DEFAULT '',
    avatar_url TEXT NOT NULL DEFAULT '',
    lang_tag TEXT NOT NULL DEFAULT 'en',
    location TEXT NOT NULL DEFAULT '',
    timezone TEXT NOT NULL DEFAULT '',
    metadata TEXT NOT NULL DEFAULT '{}',
    google_id TEXT UNIQUE,
    create_time INTEGER NOT NULL,
    update_time INTEGER NOT NULL);
CREATE TABLE IF NOT EXISTS user_devices (
    id TEXT PRIMARY KEY,
    user_id TEXT NOT NULL REFERENCES users(id) ON DELETE CASCADE);
CREATE TABLE IF NOT EXISTS sessions (
    token_id TEXT PRIMARY KEY,
    user_id TEXT NOT NULL REFERENCES users(id) ON DELETE CASCADE,
    refresh_expires_at INTEGER NOT NULL,
    revoked INTEGER NOT NULL DEFAULT 0);
CREATE TABLE IF NOT EXISTS storage (
    collection TEXT NOT NULL,
    key TEXT NOT NULL,
    user_id TEXT NOT NULL,
    value TEXT NOT NULL,
    version TEXT NOT NULL,
    permission_read INTEGER NOT NULL,
    permission_write INTEGER NOT NULL,
    create_time INTEGER NOT NULL,
    update_time INTEGER NOT NULL,
    PRIMARY KEY (collection, key, user_id));
CREATE TABLE IF NOT EXISTS validated_purchases (
    transaction_id TEXT PRIMARY KEY,
    user_id TEXT NOT NULL,
    product_id TEXT NOT NULL,
    validate_time INTEGER NOT NULL);
)";

// The space belongs to the prefix, so what follows it is the credential itself. The comparison is
// case-sensitive.
constexpr std::string_view kBasic = "Basic ";
constexpr std::string_view kBearer = "Bearer ";

// Identifiers and names: bounded bytes, no whitespace or control characters.
bool PlainId(std::string_view id, std::size_t minimum, std::size_t maximum) {
    return id.size() >= minimum && id.size() <= maximum &&
           std::none_of(id.begin(), id.end(), [](char c) {
               // Where char is signed, a UTF-8 byte such as 0xc3 would be negative and pass for a
               // control character without this cast.
               const auto byte = static_cast<unsigned char>(c);
               return byte <= 0x20 || byte == 0x7f;
           });
}

// Unlike PlainId this allows spaces. The limit counts bytes, so a letter that takes two bytes in
// UTF-8 counts twice.
std::string ValidUsername(const std::string& username) {
    const bool control = std::any_of(username.begin(), username.end(), [](char c) {
        const auto byte = static_cast<unsigned char>(c);
        return byte < 0x20 || byte == 0x7f;
    });
    if (username.empty() || username.size() > 128 || control) {
        throw ApiError::BadInput(
            "Username invalid, must be 1-128 bytes without control characters.");
    }
    return username;
}

// Kept with the accounts, so that tokens stay valid for as long as the database does.
std::string SigningKey(Database& db, std::string_view name) {
    Statement find(db, "SELECT key FROM signing_keys WHERE name = ?");
    find.Bind(1, name);
    if (find.Step()) {
        if (std::optional<std::string> stored = Base64UrlDecode(find.Text(0))) {
            return *stored;
        }
        // Throws instead of making a new key, because a replacement would void the tokens signed
        // with the old one.
        throw std::runtime_error("The stored signing key " + std::string(name) + " does not read");
    }
    std::string key = RandomBytes(32);
    Statement insert(db, "INSERT INTO signing_keys (name, key) VALUES (?, ?)");
    // Stored as text, since the raw key may hold any byte; the caller gets the raw bytes, just as
    // a later read decodes them.
    insert.Bind(1, name).Bind(2, Base64UrlEncode(key));
    insert.Run();
    return key;
}

// The tables and both signing keys; one transaction, so a new database is made with one sync.
void MakeReady(Database& db) {
    // The tables come first, because SigningKey reads and writes signing_keys. The returned keys
    // are dropped here; the point is that they exist.
    db.Execute(kSchema);
    SigningKey(db, "session");
    SigningKey(db, "refresh");
}

}  // namespace

// The keys are read through db_, so it has to be constructed before them, which depends on the
// order the members are declared in.
BackendService::BackendService(const std::filesystem::path& databaseFile, ServerClock& clock)
    : db_(databaseFile, MakeReady),
      clock_(clock),
      sessionKey_(SigningKey(db_, "session")),
      refreshKey_(SigningKey(db_, "refresh")) {}

BackendService::~BackendService() = default;

void BackendService::Configure(BackendSettings settings) {
    std::lock_guard lock(mutex_);
    settings_ = std::move(settings);
}

BackendSettings BackendService::Settings() const {
    // Hands out a copy, so the caller can use it without the lock while Configure puts new
    // settings in place.
    std::lock_guard lock(mutex_);
    return settings_;
}

void BackendService::CheckServerKey(std::string_view authorization) const {
    std::lock_guard lock(mutex_);
    // On a shorter text substr(0, n) returns what there is, so a short or empty header fails the
    // comparison. Past this check the header is at least as long as the prefix, and the next
    // substr cannot throw.
    if (authorization.substr(0, kBasic.size()) != kBasic) {
        throw ApiError::Unauthenticated("Server key required");
    }
    const auto decoded = Base64Decode(authorization.substr(kBasic.size()));
    // Basic credentials read "user:password", and the server key is the user part: "abc:" gives
    // "abc". Without a colon the whole text is taken.
    const std::string user = decoded ? decoded->substr(0, decoded->find(':')) : std::string();
    // An unset server key has to refuse everyone, because a header that does not decode also
    // leaves the user empty and the two would be equal.
    if (settings_.serverKey.empty() || !SecretsEqual(user, settings_.serverKey)) {
        throw ApiError::Unauthenticated("Server key invalid");
    }
}

Caller BackendService::Authorize(std::string_view authorization) {
    std::lock_guard lock(mutex_);
    if (authorization.substr(0, kBearer.size()) != kBearer) {
        throw ApiError::Unauthenticated("Auth token required");
    }
    const auto claims = VerifyToken(authorization.substr(kBearer.size()), sessionKey_);
    // A token still works in the second it expires: with expiresAt 100 it passes at 100 and fails
    // at 101.
    if (!claims || Now() > claims->expiresAt) {
        throw ApiError::Unauthenticated("Auth token invalid");
    }
    // The signature and expiry stay good after a logout, so it is this lookup that turns away a
    // revoked session or one whose row is gone.
    Statement live(db_,
                   "SELECT 1 FROM sessions WHERE token_id = ? AND user_id = ? AND revoked = 0");
    if (!live.Bind(1, claims->tokenId).Bind(2, claims->userId).Step()) {
        throw ApiError::Unauthenticated("Auth token invalid");
    }
    // The username and vars are those signed into the token, so a changed username shows here once
    // new tokens are issued.
    return {claims->userId, claims->username, claims->vars};
}

nlohmann::json BackendService::AuthenticateDevice(const nlohmann::json& body, bool create,
                                                  const std::string& username) {
    const std::string id = StringMember(body, "id");
    if (!PlainId(id, 10, 128)) {
        throw ApiError::BadInput("Device ID invalid, must be 10-128 bytes.");
    }
    std::lock_guard lock(mutex_);
    return SignIn("device", id, create, username, body);
}

nlohmann::json BackendService::AuthenticateGoogle(const nlohmann::json& body, bool create,
                                                  const std::string& username) {
    // Locked before the code is verified, since VerifiedGoogleId reads the secret from settings_.
    std::lock_guard lock(mutex_);
    const std::string googleId = VerifiedGoogleId(body);
    return SignIn("google", googleId, create, username, body);
}

std::string BackendService::VerifiedGoogleId(const nlohmann::json& body) const {
    const auto playerId = VerifyPlayGamesCode(StringMember(body, "token"), settings_.googleSecret);
    if (!playerId) {
        throw ApiError::Unauthenticated("Could not authenticate Google profile.");
    }
    return *playerId;
}

// Shared by both sign-in routes once the id has been checked. Any kind other than "device" is
// looked up as a Google id.
nlohmann::json BackendService::SignIn(const std::string& kind, const std::string& id, bool create,
                                      const std::string& username, const nlohmann::json& body) {
    const auto vars = StringMapMember(body, "vars").value_or(std::map<std::string, std::string>{});
    const std::string lookup = kind == "device" ? "SELECT user_id FROM user_devices WHERE id = ?"
                                                : "SELECT id FROM users WHERE google_id = ?";
    Statement find(db_, lookup);
    // For a known identity the create flag and the requested username are ignored, and the answer
    // has no "created" member.
    if (find.Bind(1, id).Step()) {
        const auto user = FindUser(find.Text(0));
        if (!user) {
            throw ApiError::NotFound("User account not found.");
        }
        return IssueTokens(user->id, user->username, vars);
    }
    if (!create) {
        throw ApiError::NotFound("User account not found.");
    }
    const std::string name = username.empty() ? RandomLetters(10) : ValidUsername(username);
    // Checked ahead of the insert, so that a taken name answers 409 instead of breaking the UNIQUE
    // rule on the column.
    Statement taken(db_, "SELECT 1 FROM users WHERE username = ?");
    if (taken.Bind(1, name).Step()) {
        throw ApiError::Conflict("Username is already in use.");
    }
    const std::string userId = RandomUuid();
    // The user, its device and its first session are committed together, so a failure on the way
    // does not leave an account that no identity leads to.
    Transaction transaction(db_);
    Statement insert(db_,
                     "INSERT INTO users (id, username, google_id, create_time, update_time) "
                     "VALUES (?, ?, ?, ?, ?)");
    // Parameter 3, the Google id, is left for the branch below.
    insert.Bind(1, userId).Bind(2, name).Bind(4, Now()).Bind(5, Now());
    if (kind == "google") {
        insert.Bind(3, id);
    } else {
        // NULL and not an empty string, because the column is unique and a second empty string
        // would clash with the first.
        insert.BindNull(3);
    }
    insert.Run();
    if (kind == "device") {
        Statement(db_, "INSERT INTO user_devices (id, user_id) VALUES (?, ?)")
            .Bind(1, id)
            .Bind(2, userId)
            .Run();
    }
    // IssueTokens opens a transaction of its own while this one is still open, so Transaction has
    // to allow nesting.
    auto answer = IssueTokens(userId, name, vars);
    transaction.Commit();
    answer["created"] = true;
    return answer;
}

nlohmann::json BackendService::IssueTokens(const std::string& userId, const std::string& username,
                                           const std::map<std::string, std::string>& vars) {
    // Both tokens are signed from this one set of claims and so share a token id and a sessions
    // row; revoking the row ends both. The zero is the expiry, filled in separately for each
    // token.
    TokenClaims claims{RandomUuid(), userId, username, vars, 0, Now()};
    claims.expiresAt = claims.issuedAt + settings_.sessionLifetimeSeconds;
    const std::string token = SignToken(claims, sessionKey_);
    // With issuedAt 1000 and lifetimes of 60 and 3600, the session token ends at 1060 and the
    // refresh token at 4600. The later value stays in claims and is what the row stores.
    claims.expiresAt = claims.issuedAt + settings_.refreshLifetimeSeconds;
    const std::string refresh = SignToken(claims, refreshKey_);
    Transaction transaction(db_);
    // Clears the expired sessions of all users at each issue, which keeps the table from growing
    // without end. A row must last as long as its refresh token, since Refresh looks it up.
    Statement(db_, "DELETE FROM sessions WHERE refresh_expires_at < ?").Bind(1, Now()).Run();
    Statement(db_, "INSERT INTO sessions (token_id, user_id, refresh_expires_at) VALUES (?, ?, ?)")
        .Bind(1, claims.tokenId)
        .Bind(2, userId)
        .Bind(3, claims.expiresAt)
        .Run();
    transaction.Commit();
    return {{"token", token}, {"refresh_token", refresh}};
}

nlohmann::json BackendService::Refresh(const nlohmann::json& body) {
    const std::string token = StringMember(body, "token");
    if (token.empty()) {
        throw ApiError::BadInput("Refresh token is required.");
    }
    // Kept as an optional, so that a request without vars carries over those of the old token,
    // while an empty map that was sent replaces them.
    const auto vars = StringMapMember(body, "vars");
    std::lock_guard lock(mutex_);
    const auto claims = VerifyToken(token, refreshKey_);
    if (!claims || Now() > claims->expiresAt) {
        throw ApiError::Unauthenticated("Refresh token invalid or expired.");
    }
    // Read again instead of relying on the claims, so the new tokens carry the current username
    // and a deleted user gets none.
    const auto user = FindUser(claims->userId);
    if (!user) {
        throw ApiError::NotFound("User account not found.");
    }
    Statement live(db_, "SELECT 1 FROM sessions WHERE token_id = ? AND revoked = 0");
    if (!live.Bind(1, claims->tokenId).Step()) {
        throw ApiError::Unauthenticated("Refresh token invalid or expired.");
    }
    return IssueTokens(user->id, user->username, vars.value_or(claims->vars));
}

nlohmann::json BackendService::Logout(const Caller& caller, const nlohmann::json& body) {
    const std::string token = StringMember(body, "token");
    const std::string refresh = StringMember(body, "refresh_token");
    std::lock_guard lock(mutex_);
    // Without any token the caller is logged out everywhere: all of their sessions are revoked.
    if (token.empty() && refresh.empty()) {
        Statement(db_, "UPDATE sessions SET revoked = 1 WHERE user_id = ?")
            .Bind(1, caller.userId)
            .Run();
        return nlohmann::json::object();
    }
    // Each text is paired with the key that signed its kind, as a refresh token does not verify
    // with the session key.
    for (const auto& [text, key] :
         {std::pair{token, sessionKey_}, std::pair{refresh, refreshKey_}}) {
        if (text.empty()) {
            continue;
        }
        const auto claims = VerifyToken(text, key);
        // Expiry is not looked at, so a session can be ended with an expired session token too. A
        // valid token of another user is refused.
        if (!claims || claims->userId != caller.userId) {
            throw ApiError::BadInput("Token does not belong to this user.");
        }
        Statement(db_, "UPDATE sessions SET revoked = 1 WHERE token_id = ?")
            .Bind(1, claims->tokenId)
            .Run();
    }
    return nlohmann::json::object();
}

// Takes no lock, because its callers already hold the mutex. An unknown id gives an empty
// optional.
std::optional<UserRow> BackendService::FindUser(const std::string& userId) {
    Statement select(db_, std::string("SELECT ") + UserRow::kColumns + " FROM users WHERE id = ?");
    if (!select.Bind(1, userId).Step()) {
        return std::nullopt;
    }
    return UserRow::Read(select);
}

bool BackendService::DeleteUser(const std::string& userId) {
    std::lock_guard lock(mutex_);
    Transaction transaction(db_);
    // Storage rows do not reference users, so they are deleted by hand; devices and sessions are
    // declared to cascade. Validated purchases stay, so a transaction remains bound to the account
    // that first used it.
    Statement(db_, "DELETE FROM storage WHERE user_id = ?").Bind(1, userId).Run();
    Statement(db_, "DELETE FROM users WHERE id = ?").Bind(1, userId).Run();
    // Read right after the delete on users, so the result tells whether the account existed, not
    // whether it had storage.
    const bool deleted = db_.Changes() > 0;
    transaction.Commit();
    return deleted;
}

std::optional<std::string> BackendService::UserIdForDevice(const std::string& deviceId) {
    std::lock_guard lock(mutex_);
    Statement find(db_, "SELECT user_id FROM user_devices WHERE id = ?");
    return find.Bind(1, deviceId).Step() ? std::optional(find.Text(0)) : std::nullopt;
}

std::optional<std::string> BackendService::UserIdForGoogle(const std::string& googleId) {
    std::lock_guard lock(mutex_);
    Statement find(db_, "SELECT id FROM users WHERE google_id = ?");
    return find.Bind(1, googleId).Step() ? std::optional(find.Text(0)) : std::nullopt;
}

std::optional<std::string> BackendService::Metadata(const std::string& userId) {
    std::lock_guard lock(mutex_);
    const auto user = FindUser(userId);
    return user ? std::optional(user->metadata) : std::nullopt;
}

// Stores the text as given, without parsing it. UpdateMetadataRpc starts from an empty object when
// the stored text is not a JSON object.
bool BackendService::SetMetadata(const std::string& userId, const std::string& metadata) {
    std::lock_guard lock(mutex_);
    Statement(db_, "UPDATE users SET metadata = ?, update_time = ? WHERE id = ?")
        .Bind(1, metadata)
        .Bind(2, Now())
        .Bind(3, userId)
        .Run();
    // No changed row means that the user does not exist, which is reported as false and not
    // thrown.
    return db_.Changes() > 0;
}

}  // namespace localserver::backend
