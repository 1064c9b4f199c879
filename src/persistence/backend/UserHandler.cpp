#include "persistence/backend/UserHandler.h"

#include "engine/schema/JsonInterop.h"

namespace game::gamekit {
namespace {

std::string ErrorLine(const char* operation, const std::string& description) {
    return std::string("[UserHandler] ") + operation + " error : " + description;
}

}  // namespace

UserHandler::UserHandler(ILogger& logger, IRpcHandler& rpcHandler, ISessionHandler& sessionHandler,
                         KitSettings settings)
    : logger_(logger),
      sessionHandler_(sessionHandler),
      rpcHandler_(rpcHandler),
      settings_(settings) {}

UserMetadata UserHandler::GetMetadata() {
    const auto& account = sessionHandler_.Account();
    if (!account) {
        return {};
    }
    try {
        return engine::ParseBoundedJsonOrThrow(account->user.metadata).get<UserMetadata>();
    } catch (const std::exception& error) {
        logger_.Error(ErrorLine("GetMetadata", KitError::Data(error.what()).FullDescription()));
        return {};
    }
}

engine::Task<void> UserHandler::UpdateMetadata(UserMetadata request) {
    try {
        const UserMetadata current = GetMetadata();
        UserMetadata payload{current.Override.value_or(false),
                             current.LastSession.value_or(SessionVariables{})};
        if (request.Override) {
            payload.Override = request.Override;
        }
        if (request.LastSession && !request.LastSession->empty()) {
            payload.LastSession = request.LastSession;
        }
        co_await rpcHandler_.SendRequest(kUpdateMetadataRpc, nlohmann::json(payload));
    } catch (...) {
        logger_.Error(
            ErrorLine("UpdateMetadata", KitError::FromCurrentException().FullDescription()));
    }
}

void UserHandler::UpdateSessionVariables() {
    if (sessionHandler_.LastRestoreReason() != RestoreReason::RpcRepair) {
        repairRestoresInARow_ = 0;
    } else if (++repairRestoresInARow_ > settings_.restoreAttempts) {
        logger_.Warning(
            "[UserHandler] UpdateSessionVariables skipped: too many restores in a row were made "
            "to repair failing calls.");
        return;
    }
    try {
        UserMetadata request;
        if (const auto& session = sessionHandler_.Session()) {
            request.LastSession = session->Vars();
        }
        UpdateMetadata(std::move(request)).Forget();
    } catch (...) {
        logger_.Error(ErrorLine("UpdateSessionVariables",
                                KitError::FromCurrentException().FullDescription()));
    }
}

}  // namespace game::gamekit
