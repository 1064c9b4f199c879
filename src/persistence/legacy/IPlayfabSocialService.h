#pragma once

#include <functional>
#include <string>

#include "persistence/legacy/CloudSaveResult.h"

namespace game {

// Signs the player in with Google Play Games, then with the legacy cloud, and keeps the legacy
// player id for the rest of the run.
class IPlayfabSocialService {
public:
    using Completion = std::function<void(CloudSaveResult)>;

    virtual ~IPlayfabSocialService() = default;
    // `onDone` is called exactly once. Once signed in, a later call starts no new sign-in and
    // answers Success.
    virtual void Login(Completion onDone) = 0;
    // Empty until a legacy login succeeded.
    virtual const std::string& PlayfabId() const = 0;
};

}  // namespace game
