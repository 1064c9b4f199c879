/*
 * Signs the player in to Google Play Games and then to the legacy cloud, under an id built from
 * the platform's player id. Control runs from Login through SignIn and OnSignIn to LoginToPlayfab,
 * and the completion is handed along until one step calls it with the result. A non-empty
 * playfabId_ marks a finished login; only the cloud's success answer sets it, so a failed attempt
 * can be repeated.
 */
#include "persistence/legacy/PlayfabSocialService.h"

#include <exception>

#include "engine/core/Log.h"
#include "foundation/logging/Log.h"

namespace game {

PlayfabSocialService::PlayfabSocialService(gamekit::IPlayGamesPlatform& platform,
                                           const engine::INetworkReachability& reachability,
                                           IPlayfabClient& client, const PlayfabSettings& settings)
    : platform_(platform), reachability_(reachability), client_(client), settings_(settings) {}

// The player stays signed in across reboots of the game flow; a later transfer must still be
// able to go on, so a repeated login answers as the first one did.
void PlayfabSocialService::Login(Completion onDone) {
    if (!playfabId_.empty()) {
        engine::log::Error("Trying to login while already logged in");
        onDone(CloudSaveResult::Success);
        return;
    }
    Log::Cloud("Trying to authenticate user");
    ActivatePlatform();
    SignIn(std::move(onDone)).Forget();
}

void PlayfabSocialService::ActivatePlatform() {
    // A repeated attempt after a failed login passes here again; the flag keeps it from activating
    // the platform twice.
    if (!activated_) {
        platform_.Activate();
        activated_ = true;
    }
    platform_.SetDebugLogging(true);
    Log::Cloud(std::string("GPS Activation done ") + (platform_.IsSupported() ? "True" : "False"));
}

// Takes the completion by value, so that it lives in the coroutine across the await.
engine::Task<void> PlayfabSocialService::SignIn(Completion onDone) {
    // Starts as a failure: if the platform throws, OnSignIn still runs and answers NativeFailure.
    gamekit::SignInStatus status = gamekit::SignInStatus::InternalError;
    try {
        status = co_await platform_.ManuallyAuthenticate();
    } catch (const std::exception& failure) {
        engine::log::Error(std::string("[PlayfabSocialService] The sign-in failed: ") +
                           failure.what());
    }
    OnSignIn(status, std::move(onDone));
}

void PlayfabSocialService::OnSignIn(gamekit::SignInStatus status, Completion onDone) {
    Log::Cloud(std::string("User authentication: ") + gamekit::ToString(status));
    if (status != gamekit::SignInStatus::Success) {
        onDone(CloudSaveResult::NativeFailure);
        return;
    }
    localUser_ = PlayGamesUser{platform_.PlayerId(), platform_.UserName()};
    Log::Cloud("User is: " + localUser_->id);
    LoginToPlayfab(std::move(onDone));
}

void PlayfabSocialService::LoginToPlayfab(Completion onDone) {
    if (!reachability_.IsReachable()) {
        onDone(CloudSaveResult::NetworkUnreachable);
        return;
    }
    LoginWithCustomIDRequest request;
    // A player id of "g42" gives "Android_g42". This text identifies the cloud account, so another
    // prefix would lead to a different account.
    request.CustomId = kCustomIdPrefix + localUser_->id;
    request.CreateAccount = true;
    request.TitleId = settings_.titleId;
    client_.LoginWithCustomID(
        request,
        [this, onDone](const LoginResult& result) {
            // Set before the completion runs, since the caller may go on to read data under this
            // id.
            playfabId_ = result.PlayFabId;
            onDone(CloudSaveResult::Success);
            // Sent after success is reported and with empty callbacks, so its outcome has no
            // effect on the login.
            UpdateUserTitleDisplayNameRequest rename;
            rename.DisplayName = localUser_->userName;
            client_.UpdateUserTitleDisplayName(rename, {}, {});
        },
        [onDone](const PlayfabError& error) {
            Log::Cloud("Playfab: " + error.ErrorMessage);
            onDone(CloudSaveResult::PlayfabFailure);
        });
}

}  // namespace game
