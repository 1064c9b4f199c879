#pragma once

#include <string>

#include "persistence/backend/IAuthProvider.h"
#include "persistence/backend/IPlayGamesPlatform.h"

namespace game::gamekit {

// The Google Play Games sign-in: the player signs in, then the platform hands out a server
// authorization code that the backend turns into the player's Google identity.
class PlayGamesAuthProvider final : public IAuthProvider {
public:
    explicit PlayGamesAuthProvider(IPlayGamesPlatform& platform);

    // The server authorization code of the last successful sign-in.
    const std::string& Token() const { return token_; }
    const std::string& UserId() const { return userId_; }

    bool Supported() const override { return platform_.IsSupported(); }
    bool Authenticated() const override { return !token_.empty(); }
    // A platform that throws ends the task with its error.
    engine::Task<Response<>> Authenticate() override;

private:
    IPlayGamesPlatform& platform_;
    std::string token_;
    std::string userId_;
};

}  // namespace game::gamekit
