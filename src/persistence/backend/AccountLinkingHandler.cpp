/*
 * Moves a player's account from device sign-in to Google sign-in and answers whether that has
 * happened. The session and the account are read from the session handler at each use and not kept
 * here. A link runs in a fixed order: provider sign-in, server link, stored sign-in flag, device
 * unlinking, account refresh. Failures come back as failed responses, except those of the device
 * unlinking, which are only logged.
 */
#include "persistence/backend/AccountLinkingHandler.h"

#include "persistence/backend/PlayGamesAuthProvider.h"

namespace game::gamekit {
namespace {

KitException NoAccount() {
    return KitException(KitError::Failure("No account has been fetched for the current session."));
}

KitException OnlyPlayGames() {
    return KitException(KitError::Failure("Linking needs the Google Play Games provider."));
}

}  // namespace

AccountLinkingHandler::AccountLinkingHandler(ILogger& logger, IBackendClient& client,
                                             IAuthProvider& authProvider,
                                             ISessionHandler& sessionHandler, KitStore& store)
    : logger_(logger),
      client_(client),
      authProvider_(authProvider),
      sessionHandler_(sessionHandler),
      store_(store) {}

engine::Task<Response<>> AccountLinkingHandler::LinkAsync() {
    std::optional<KitError> error;
    try {
        auto* provider = dynamic_cast<PlayGamesAuthProvider*>(&authProvider_);
        if (!provider) {
            throw OnlyPlayGames();
        }
        const Response<> signIn = co_await provider->Authenticate();
        if (signIn.Failed()) {
            co_return signIn;
        }
        if (!Account()) {
            throw NoAccount();
        }
        const std::string googleId = Account()->user.googleId;
        if (!googleId.empty() || googleId == provider->UserId()) {
            const std::string text =
                "The account is already linked to a Google account: " + googleId;
            logger_.Info(text);
            co_return Response<>(KitError::Failure(text));
        }
        co_await client_.LinkGoogleAsync(Session(), provider->Token());
        // Set before the device links go: from then on a device sign-in, which creates an account
        // for an unknown device id, must no longer be chosen when the stored session is unusable.
        store_.SetProviderAuth(true);
        co_await UnlinkDevices();
        co_await sessionHandler_.RefreshAccount();
        co_return Response<>();
    } catch (...) {
        error = KitError::FromCurrentException();
    }
    logger_.Info("Failed to link account: " + error->FullDescription());
    co_return Response<>(std::move(*error));
}

engine::Task<Response<bool>> AccountLinkingHandler::IsAccountLinked() {
    try {
        if (!dynamic_cast<PlayGamesAuthProvider*>(&authProvider_)) {
            throw OnlyPlayGames();
        }
        if (!Account()) {
            throw NoAccount();
        }
        // Answers from the account already held, with no request, so the task is finished when it
        // is returned.
        return engine::Task<Response<bool>>::FromResult(
            Response<bool>(!Account()->user.googleId.empty()));
    } catch (...) {
        KitError error = KitError::FromCurrentException();
        logger_.Error("Failed to check if account is linked: " + error.FullDescription());
        return engine::Task<Response<bool>>::FromResult(Response<bool>(std::move(error)));
    }
}

engine::Task<void> AccountLinkingHandler::UnlinkDevices() {
    // Copied because the held account may be replaced while the loop waits for a request, which
    // would leave a reference to its devices dangling.
    const std::vector<ApiAccountDevice> devices =
        Account() ? Account()->devices : std::vector<ApiAccountDevice>{};
    std::optional<KitError> error;
    try {
        // The first failure ends the loop: with three devices and a failure on the second, the
        // third stays linked. LinkAsync does not learn of it and goes on.
        for (const auto& device : devices) {
            co_await client_.UnlinkDeviceAsync(Session(), device.id);
        }
        co_return;
    } catch (...) {
        error = KitError::FromCurrentException();
    }
    logger_.Error("Failed to unlink devices: " + error->Message());
}

}  // namespace game::gamekit
