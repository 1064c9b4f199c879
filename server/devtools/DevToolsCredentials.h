#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace localserver {

// Whom the makers' tool routes let in. Nothing is built in: the accounts come from the
// environment or from a file the user names, and are never logged. An empty account lets
// nobody in.
struct DevToolsCredentials {
    std::string trackerUser;
    std::string trackerKey;
    std::string lockerUser;
    std::string lockerPassword;

    // ASHCAMP_ISSUE_TRACKER_USER / _KEY and ASHCAMP_PREFAB_LOCKER_USER / _PASSWORD.
    static DevToolsCredentials FromEnvironment();
    // {"tracker": {"user", "key"}, "locker": {"user", "password"}}; none (with the reason in
    // `error`) for a file that cannot be read or does not have that form.
    static std::optional<DevToolsCredentials> FromFile(const std::filesystem::path& file,
                                                       std::string& error);
};

// Equal texts, compared in time that does not depend on where they differ.
bool SameSecret(std::string_view given, std::string_view expected);

}  // namespace localserver
