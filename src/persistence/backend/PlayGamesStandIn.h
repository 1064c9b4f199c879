#pragma once

#include <string>

#include "persistence/backend/IPlayGamesPlatform.h"

namespace game::gamekit {

// The platform where Google Play Games does not exist: the sign-in ends with the status it
// is set to, and the server codes it hands out are signed with a secret the local backend
// shares ("pgs.<player id>.<nonce>.<hex HMAC-SHA256 of the text before it>"), so the backend
// can tell which player a code vouches for.
class PlayGamesStandIn final : public IPlayGamesPlatform {
public:
    // `playerId`: letters, digits, '-' and '_'.
    PlayGamesStandIn(std::string playerId, std::string sharedSecret);

    void SetSignInResult(SignInStatus status) { result_ = status; }
    // While false, server access gives no code.
    void SetGivesCodes(bool gives) { givesCodes_ = gives; }
    void SetPlayerId(std::string playerId) { playerId_ = std::move(playerId); }
    int SignInCount() const { return signInCount_; }
    bool Activated() const { return activated_; }

    void SetDebugLogging(bool) override {}
    void Activate() override { activated_ = true; }
    bool IsSupported() const override { return true; }
    engine::Task<SignInStatus> ManuallyAuthenticate() override;
    engine::Task<std::string> RequestServerSideAccess(bool forceRefreshToken) override;
    std::string PlayerId() const override { return signedIn_ ? playerId_ : std::string(); }
    std::string UserName() const override { return signedIn_ ? userName_ : std::string(); }
    void SetUserName(std::string userName) { userName_ = std::move(userName); }

private:
    std::string playerId_;
    std::string secret_;
    std::string userName_ = "Survivor";
    SignInStatus result_ = SignInStatus::Success;
    bool givesCodes_ = true;
    bool signedIn_ = false;
    bool activated_ = false;
    int signInCount_ = 0;
};

}  // namespace game::gamekit
