/*
 * Reads the account and the version at each call, so a later sign-in shows; no account or an empty
 * user id gives "None".
 */
#include "platform/SupportDetails.h"

#include "platform/GameVersion.h"

namespace game {

std::string SupportDetails::AccountId() const {
    const auto& account = session_.Account();
    if (!account || account->user.id.empty()) {
        return "None";
    }
    return account->user.id;
}

std::string SupportDetails::GameVersion() const {
    return Helper::GetGameVersion(vantrel_);
}

}  // namespace game
