/*
 * Obtains a backend session and keeps the stored tokens and the sign-in flag in step with it.
 * Restore first tries the stored tokens; without any, or when the server answers 401 or 404, it
 * signs in again, and the flag picks the provider or the device id. Both ways store the new tokens
 * and set the flag for the next time. Failures are logged and returned as failed responses, while
 * cancellation is passed on as an exception.
 */
#include "persistence/backend/AuthHandler.h"

#include "engine/core/Log.h"
#include "engine/tasks/Cancellation.h"
#include "persistence/backend/PlayGamesAuthProvider.h"
#include "persistence/backend/SessionVariablesBuilder.h"

namespace game::gamekit {

AuthHandler::AuthHandler(std::string appVersion, IBackendClient& client, ILogger& logger,
                         IAuthProvider& authProvider, KitStore& store, const IDeviceInfo& device)
    : appVersion_(std::move(appVersion)),
      logger_(logger),
      client_(client),
      authProvider_(authProvider),
      store_(store),
      device_(device) {}

// The returned reference stays valid for the handler's lifetime, since the value is built on the
// first call and not replaced afterwards.
const SessionVariables& AuthHandler::GetSessionVariables() {
    if (!sessionVariables_) {
        sessionVariables_ = BuildSessionVariables(appVersion_, device_.UniqueIdentifier());
    }
    return *sessionVariables_;
}

engine::Task<Response<SessionPtr>> AuthHandler::Restore(std::string deviceId, SignInPrompt prompt) {
    const std::string authToken = store_.AuthToken();
    const std::string refreshToken = store_.RefreshToken();
    // One token is enough to go on: with only a refresh token left, the pair still goes to
    // Session::Restore, and a null result from it is turned into an error below.
    if (authToken.empty() && refreshToken.empty()) {
        co_return co_await SignInAnew(std::move(deviceId), prompt);
    }
    std::optional<KitError> error;
    try {
        const SessionPtr stored = Session::Restore(authToken, refreshToken);
        if (!stored) {
            throw KitException(KitError::Data("The stored session has no access token."));
        }
        // A lapsed access token is renewed while its refresh token lasts; only when both are
        // gone does the device sign in anew.
        if (!stored->IsExpired() || !stored->IsRefreshExpired()) {
            co_return Response<SessionPtr>(co_await RefreshStored(stored));
        }
        // Passes a copy of the id, as the code after the handlers may still need it if this call
        // throws.
        co_return co_await SignInAnew(deviceId, prompt);
    } catch (const engine::OperationCanceledError&) {
        // Cancellation must get out as an exception; the catch-all below would turn it into an
        // ordinary failed response.
        throw;
    } catch (...) {
        error = KitError::FromCurrentException();
    }
    // Stands outside the handler because co_await is not allowed in one. A refresh answered with
    // 401 or 404 leads to a new sign-in; one answered with 503 is logged and returned, and the
    // stored tokens stay for a later try.
    if (error->StatusCode() == 401 || error->StatusCode() == 404) {
        co_return co_await SignInAnew(std::move(deviceId), prompt);
    }
    logger_.Error("[AuthHandler] Session restore failed: " + error->FullDescription());
    co_return Response<SessionPtr>(std::move(*error));
}

// A device linked to Google has no device link left on the server: signing the device in
// would make a new, empty account, so it signs in through the provider instead.
engine::Task<Response<SessionPtr>> AuthHandler::SignInAnew(std::string deviceId,
                                                           SignInPrompt prompt) {
    if (store_.ProviderAuth()) {
        co_return co_await ProviderLogin(prompt);
    }
    co_return co_await AuthenticateDeviceAsync(std::move(deviceId));
}

// Has no handler of its own, so a refresh error reaches Restore, which decides by its status code.
engine::Task<SessionPtr> AuthHandler::RefreshStored(SessionPtr stored) {
    SessionPtr session = co_await client_.SessionRefreshAsync(stored, GetSessionVariables());
    store_.UpdateTokens(*session);
    co_return session;
}

engine::Task<Response<SessionPtr>> AuthHandler::AuthenticateDeviceAsync(std::string deviceId) {
    std::optional<KitError> error;
    try {
        // The true argument asks the server to create an account when it does not know the device
        // id. No username is sent.
        SessionPtr session = co_await client_.AuthenticateDeviceAsync(deviceId, std::nullopt, true,
                                                                      GetSessionVariables());
        store_.UpdateTokens(*session);
        // Makes the next sign-in without a usable session go by device id again.
        store_.SetProviderAuth(false);
        co_return Response<SessionPtr>(std::move(session));
    } catch (const engine::OperationCanceledError&) {
        throw;
    } catch (...) {
        error = KitError::FromCurrentException();
    }
    logger_.Error("[AuthHandler] Device authentication failed: " + error->FullDescription());
    co_return Response<SessionPtr>(std::move(*error));
}

engine::Task<Response<SessionPtr>> AuthHandler::LoginAsync() {
    return ProviderLogin(SignInPrompt::Allowed);
}

engine::Task<Response<SessionPtr>> AuthHandler::ProviderLogin(SignInPrompt prompt) {
    std::optional<KitError> error;
    try {
        // With the prompt allowed, the provider is asked even if it is already authenticated. With
        // it not allowed, an authenticated provider goes straight to Login and an unauthenticated
        // one fails without being asked.
        if (prompt == SignInPrompt::Allowed || !authProvider_.Authenticated()) {
            if (prompt == SignInPrompt::NotAllowed) {
                error = KitError::Failure(
                    "The provider sign-in needs the player and is not asked for again here.");
                logger_.Error("[AuthHandler] User login failed: " + error->Message());
                co_return Response<SessionPtr>(std::move(*error));
            }
            const Response<> signIn = co_await authProvider_.Authenticate();
            if (signIn.Failed()) {
                logger_.Error("[AuthHandler] User login failed: " + signIn.Exception()->Message());
                co_return Response<SessionPtr>(*signIn.Exception());
            }
        }
        Response<SessionPtr> login = co_await Login(authProvider_, GetSessionVariables());
        if (login.Failed()) {
            logger_.Error("[AuthHandler] User login failed: " +
                          login.Exception()->FullDescription());
            co_return login;
        }
        store_.UpdateTokens(*login.Payload());
        store_.SetProviderAuth(true);
        co_return login;
    } catch (const engine::OperationCanceledError&) {
        throw;
    } catch (...) {
        error = KitError::FromCurrentException();
    }
    logger_.Error("[AuthHandler] User login failed: " + error->FullDescription());
    co_return Response<SessionPtr>(std::move(*error));
}

// Picks the server call by the provider's concrete type: the Google token for Play Games, the
// device id for the rest. It stores nothing; ProviderLogin saves the tokens and the flag once this
// succeeds. A null session counts as a failure.
engine::Task<Response<SessionPtr>> AuthHandler::Login(IAuthProvider& authProvider,
                                                      SessionVariables vars) {
    std::optional<KitError> error;
    try {
        SessionPtr session;
        if (!authProvider.Authenticated()) {
            error = KitError::Failure("Authentication failed: The user is not authenticated.");
        } else if (auto* playGames = dynamic_cast<PlayGamesAuthProvider*>(&authProvider)) {
            session = co_await client_.AuthenticateGoogleAsync(playGames->Token(), std::nullopt,
                                                               true, vars);
            if (!session) {
                error = KitError::Failure("Failed to authenticate with Google Play Games.");
            }
        } else {
            session = co_await client_.AuthenticateDeviceAsync(device_.UniqueIdentifier(),
                                                               std::nullopt, true, vars);
            if (!session) {
                error = KitError::Failure("Failed to authenticate with device ID.");
            }
        }
        if (!error) {
            co_return Response<SessionPtr>(std::move(session));
        }
    } catch (const engine::OperationCanceledError&) {
        throw;
    } catch (...) {
        error = KitError::FromCurrentException();
    }
    engine::log::Error(error->FullDescription());
    co_return Response<SessionPtr>(std::move(*error));
}

engine::Task<Response<>> AuthHandler::LogoutAsync(SessionPtr session) {
    std::optional<KitError> error;
    try {
        co_await client_.SessionLogoutAsync(session);
        // Deleted only after the server has accepted the logout, so a failed one leaves the tokens
        // for the next Restore. The provider flag is left alone, so the next Restore signs in the
        // same way as the last time.
        store_.DeleteTokens();
        co_return Response<>();
    } catch (const engine::OperationCanceledError&) {
        throw;
    } catch (...) {
        error = KitError::FromCurrentException();
    }
    logger_.Error("[AuthHandler] Logout failed: " + error->FullDescription());
    co_return Response<>(std::move(*error));
}

}  // namespace game::gamekit
