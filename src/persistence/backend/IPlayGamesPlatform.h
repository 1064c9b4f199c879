#pragma once

#include <string>

#include "engine/tasks/Task.h"

namespace game::gamekit {

enum class SignInStatus { Success, InternalError, Canceled };

const char* ToString(SignInStatus status);

// The Google Play Games platform as the kit uses it.
class IPlayGamesPlatform {
public:
    virtual ~IPlayGamesPlatform() = default;
    virtual void SetDebugLogging(bool enabled) = 0;
    virtual void Activate() = 0;
    virtual bool IsSupported() const = 0;
    // The sign-in the player goes through.
    virtual engine::Task<SignInStatus> ManuallyAuthenticate() = 0;
    // A server authorization code for the signed-in player; empty when none is given.
    virtual engine::Task<std::string> RequestServerSideAccess(bool forceRefreshToken) = 0;
    virtual std::string PlayerId() const = 0;
    // The signed-in player's display name; empty before a sign-in.
    virtual std::string UserName() const = 0;
};

}  // namespace game::gamekit
