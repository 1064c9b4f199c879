#pragma once

#include <string>

#include "engine/tasks/Task.h"
#include "persistence/backend/Response.h"
#include "persistence/backend/Session.h"

namespace game::gamekit {

// Whether a restore may ask the player to sign in with the provider again.
enum class SignInPrompt { Allowed, NotAllowed };

class IAuthHandler {
public:
    virtual ~IAuthHandler() = default;
    // A session from the stored tokens, or from the device or the provider when they give
    // none. Without a prompt, a provider sign-in is made only from one the provider holds.
    virtual engine::Task<Response<SessionPtr>> Restore(std::string deviceId,
                                                       SignInPrompt prompt) = 0;
    virtual engine::Task<Response<>> LogoutAsync(SessionPtr session) = 0;
    virtual engine::Task<Response<SessionPtr>> LoginAsync() = 0;
};

}  // namespace game::gamekit
