/*
 * Loads the user names and secrets of two developer tools from environment variables or a JSON
 * file, and compares a given secret with an expected one. Either source may leave an account
 * empty, and SameSecret matches nothing against an empty secret.
 */
#include "server/devtools/DevToolsCredentials.h"

#include <sodium.h>

#include <cstdlib>
#include <fstream>
#include <nlohmann/json.hpp>

#include "engine/schema/JsonInterop.h"

namespace localserver {
namespace {

constexpr std::size_t kMaxCredentialsBytes = 64 * 1024;

// An unset variable and an empty one look the same to the caller.
std::string Variable(const char* name) {
    const char* value = std::getenv(name);
    return value != nullptr ? value : "";
}

// A missing section is fine and leaves both outputs untouched; false means a section of the wrong
// shape. The outputs are assigned only once both values are known to be texts.
bool ReadAccount(const nlohmann::json& root, const char* section, const char* secretName,
                 std::string& user, std::string& secret) {
    const auto found = root.find(section);
    if (found == root.end()) {
        return true;
    }
    if (!found->is_object()) {
        return false;
    }
    const auto name = found->find("user");
    const auto key = found->find(secretName);
    if (name == found->end() || key == found->end() || !name->is_string() || !key->is_string()) {
        return false;
    }
    user = name->get<std::string>();
    secret = key->get<std::string>();
    return true;
}

}  // namespace

DevToolsCredentials DevToolsCredentials::FromEnvironment() {
    return {Variable("ASHCAMP_ISSUE_TRACKER_USER"), Variable("ASHCAMP_ISSUE_TRACKER_KEY"),
            Variable("ASHCAMP_PREFAB_LOCKER_USER"), Variable("ASHCAMP_PREFAB_LOCKER_PASSWORD")};
}

std::optional<DevToolsCredentials> DevToolsCredentials::FromFile(const std::filesystem::path& file,
                                                                 std::string& error) {
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        error = "cannot read " + file.string();
        return std::nullopt;
    }
    // Asking for one byte more than the limit, 65537 in all, shows that a file is too large
    // without reading the rest of it.
    std::string text(kMaxCredentialsBytes + 1, '\0');
    in.read(text.data(), static_cast<std::streamsize>(text.size()));
    // A shorter file ends the read early, so the buffer is cut to the bytes that really arrived.
    text.resize(static_cast<std::size_t>(in.gcount()));
    if (text.size() > kMaxCredentialsBytes) {
        error = file.string() + " is too large for a credentials file";
        return std::nullopt;
    }
    const nlohmann::json root = engine::ParseBoundedJson(text);
    DevToolsCredentials credentials;
    // A file holding just {} is accepted and gives four empty values.
    if (!root.is_object() ||
        !ReadAccount(root, "tracker", "key", credentials.trackerUser, credentials.trackerKey) ||
        !ReadAccount(root, "locker", "password", credentials.lockerUser,
                     credentials.lockerPassword)) {
        error = file.string() +
                " is not {\"tracker\": {\"user\", \"key\"}, \"locker\": {\"user\", \"password\"}}";
        return std::nullopt;
    }
    return credentials;
}

// An empty expected secret is refused first, or an unset account would accept an empty one. The
// sizes must agree because sodium_memcmp reads the same number of bytes from both; its running
// time does not depend on where they differ.
bool SameSecret(std::string_view given, std::string_view expected) {
    if (expected.empty() || given.size() != expected.size()) {
        return false;
    }
    return sodium_memcmp(given.data(), expected.data(), expected.size()) == 0;
}

}  // namespace localserver
