/*
 * Runs one action against the template locking service per call. The words are checked before
 * anything is sent, then a password is found, the client logs in, and only after a successful
 * login does the chosen action run. Each request is a task that RunToEnd drives to its end, and a
 * request that timed out or failed is turned into a plain fallback value with value_or. The result
 * goes to stdout and failures go to stderr.
 */
#include "PrefabLock.h"

#include "foundation/utils/DebugToolsBuild.h"

#if ASHCAMP_DEBUG_TOOLS

#include <cstdio>
#include <cstdlib>

#include "RunTask.h"
#include "ToolArguments.h"
#include "debug/tools/PrefabLockerClient.h"
#include "debug/tools/SecretFile.h"

namespace ashcamp_tools {
namespace {

// The environment variable wins over the file whenever it is set, even to an empty value. None
// means there was neither a variable nor a password file option, or that the file gave no
// password.
std::optional<std::string> Password(const ToolArguments& arguments) {
    if (const char* fromEnvironment = std::getenv("ASHCAMP_PREFAB_LOCKER_PASSWORD")) {
        return std::string(fromEnvironment);
    }
    if (!arguments.Has("password-file")) {
        return std::nullopt;
    }
    return game::ReadSecretFile(arguments.Option("password-file"));
}

// Checks the count together with the action, so the code after it can index words freely: "lock"
// has words[1] and words[2], "unlock" and "status" have words[1].
bool WordsFit(const std::vector<std::string>& words) {
    if (words.empty()) {
        return false;
    }
    const std::string& action = words.front();
    return (action == "list" && words.size() == 1) || (action == "lock" && words.size() == 3) ||
           ((action == "unlock" || action == "status") && words.size() == 2);
}

}  // namespace

int PrefabLock(int argc, char** argv, int first) {
    std::string problem;
    const auto arguments = ToolArguments::Read(
        argc, argv, first, {"service", "project", "user", "password-file"}, problem);
    if (arguments && (!arguments->Has("service") || !arguments->Has("project") ||
                      !arguments->Has("user") || !WordsFit(arguments->words))) {
        problem =
            "prefab-lock needs --service, --project, --user and one of: list, lock NAME PATH, "
            "unlock PATH, status PATH";
    }
    if (!problem.empty()) {
        std::fprintf(stderr, "ashcamp-tools: %s (see --help)\n", problem.c_str());
        return kUsage;
    }
    const std::optional<std::string> password = Password(*arguments);
    if (!password) {
        std::fprintf(stderr,
                     "ashcamp-tools: no password: set ASHCAMP_PREFAB_LOCKER_PASSWORD or name a "
                     "readable --password-file\n");
        return kFailed;
    }
    engine::HttpClient http;
    // Declared before the client because the client's callback holds a reference to it; locals are
    // destroyed in reverse order, so the flag outlives the callback.
    bool failed = false;
    game::PrefabLockerClient client(http, arguments->Option("service"),
                                    arguments->Option("project"), [&failed] { failed = true; });
    // Each RunToEnd call has its own limit of 60 seconds, so a lock that fails can wait about
    // three times that: login, lock and the lookup of the holder.
    if (!RunToEnd(client.AuthenticateAsync(arguments->Option("user"), *password), http)
             .value_or(false)) {
        std::fprintf(stderr,
                     "ashcamp-tools: the locking service refused the login or did not "
                     "answer\n");
        return kFailed;
    }
    const std::vector<std::string>& words = arguments->words;
    const std::string& action = words.front();
    if (action == "list") {
        // The task's own result is optional, so RunToEnd returns an optional of an optional;
        // value_or(nullopt) flattens the two into one "no list".
        const auto list = RunToEnd(client.GetLockedPrefabsAsync(), http).value_or(std::nullopt);
        if (!list) {
            std::fprintf(stderr, "ashcamp-tools: the locked templates could not be read\n");
            return kFailed;
        }
        std::printf("%s\n", list->c_str());
        return kDone;
    }
    if (action == "lock" || action == "unlock") {
        const bool done = RunToEnd(action == "lock" ? client.LockPrefabAsync(words[1], words[2])
                                                    : client.UnlockPrefabAsync(words[1]),
                                   http)
                              .value_or(false);
        // The template path is the last word in both forms: words[2] for "lock NAME PATH",
        // words[1] for "unlock PATH".
        const std::string& path = words.back();
        if (!done) {
            // The holder is asked for only after a failure, to tell the user who has the template.
            const std::string holder = RunToEnd(client.GetLockedPrefabUserAsync(path), http)
                                           .value_or(game::PrefabLockerClient::kUnknownUser);
            std::fprintf(stderr, "ashcamp-tools: could not %s %s (held by %s)\n", action.c_str(),
                         path.c_str(), holder.c_str());
            return kFailed;
        }
        std::printf("%s %s\n", action == "lock" ? "Locked" : "Unlocked", path.c_str());
        return kDone;
    }
    // Only "status" gets this far, since WordsFit let four actions through and the other three
    // have returned.
    const std::string& path = words[1];
    const bool locked = RunToEnd(client.IsPrefabLockedAsync(path), http).value_or(false);
    // The value above is false for a free template and also for a query without a result, so the
    // flag set by the client's callback is looked at before the answer is printed.
    if (failed) {
        std::fprintf(stderr, "ashcamp-tools: the lock of %s could not be read\n", path.c_str());
        return kFailed;
    }
    if (!locked) {
        std::printf("%s is not locked\n", path.c_str());
        return kDone;
    }
    const std::string holder = RunToEnd(client.GetLockedPrefabUserAsync(path), http)
                                   .value_or(game::PrefabLockerClient::kUnknownUser);
    std::printf("%s is locked by %s\n", path.c_str(), holder.c_str());
    return kDone;
}

}  // namespace ashcamp_tools

#endif
