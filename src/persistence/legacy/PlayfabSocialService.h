#pragma once

#include <optional>
#include <string>

#include "engine/device/INetworkReachability.h"
#include "engine/di/Declarations.h"
#include "persistence/backend/IPlayGamesPlatform.h"
#include "persistence/legacy/IPlayfabClient.h"
#include "persistence/legacy/IPlayfabSocialService.h"
#include "persistence/legacy/PlayfabSettings.h"

namespace game {

// The signed-in Google Play Games player.
struct PlayGamesUser {
    std::string id;
    std::string userName;
};

// Google Play Games sign-in, then the legacy cloud's custom-id login under "Android_" and the
// player id. The legacy player id, once had, stays for the run.
class PlayfabSocialService final : public IPlayfabSocialService {
public:
    static constexpr const char* kCustomIdPrefix = "Android_";

    using Deps = engine::Deps<gamekit::IPlayGamesPlatform, engine::INetworkReachability,
                              IPlayfabClient, PlayfabSettings>;
    using Contracts = engine::Contracts<IPlayfabSocialService>;

    PlayfabSocialService(gamekit::IPlayGamesPlatform& platform,
                         const engine::INetworkReachability& reachability, IPlayfabClient& client,
                         const PlayfabSettings& settings);

    void Login(Completion onDone) override;
    const std::string& PlayfabId() const override { return playfabId_; }
    // Set by the first successful Google Play Games sign-in.
    const std::optional<PlayGamesUser>& LocalUser() const { return localUser_; }

private:
    void ActivatePlatform();
    engine::Task<void> SignIn(Completion onDone);
    void OnSignIn(gamekit::SignInStatus status, Completion onDone);
    void LoginToPlayfab(Completion onDone);

    gamekit::IPlayGamesPlatform& platform_;
    const engine::INetworkReachability& reachability_;
    IPlayfabClient& client_;
    const PlayfabSettings& settings_;
    bool activated_ = false;
    std::optional<PlayGamesUser> localUser_;
    std::string playfabId_;
};

}  // namespace game
