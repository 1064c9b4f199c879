#include "persistence/backend/PlayGamesAuthProvider.h"

#include "engine/core/Log.h"

namespace game::gamekit {

PlayGamesAuthProvider::PlayGamesAuthProvider(IPlayGamesPlatform& platform) : platform_(platform) {
#ifdef NDEBUG
    platform_.SetDebugLogging(false);
#else
    platform_.SetDebugLogging(true);
#endif
    platform_.Activate();
}

engine::Task<Response<>> PlayGamesAuthProvider::Authenticate() {
    const SignInStatus status = co_await platform_.ManuallyAuthenticate();
    if (status != SignInStatus::Success) {
        auto error = KitError::Failure(std::string("Authentication failed with status: ") +
                                       ToString(status));
        engine::log::Error(error.Message());
        co_return Response<>(std::move(error));
    }
    std::string code = co_await platform_.RequestServerSideAccess(false);
    if (code.empty()) {
        auto error = KitError::Failure("Failed to retrieve token");
        engine::log::Error(error.Message());
        co_return Response<>(std::move(error));
    }
    token_ = std::move(code);
    userId_ = platform_.PlayerId();
    co_return Response<>();
}

}  // namespace game::gamekit
