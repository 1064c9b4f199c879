#include "persistence/backend/PlayGamesStandIn.h"

#include <sodium.h>

#include <stdexcept>

#include "engine/storage/HexText.h"

namespace game::gamekit {

const char* ToString(SignInStatus status) {
    switch (status) {
        case SignInStatus::Success:
            return "Success";
        case SignInStatus::InternalError:
            return "InternalError";
        case SignInStatus::Canceled:
            return "Canceled";
    }
    return "Unknown";
}

PlayGamesStandIn::PlayGamesStandIn(std::string playerId, std::string sharedSecret)
    : playerId_(std::move(playerId)), secret_(std::move(sharedSecret)) {
    if (sodium_init() < 0) {
        throw std::runtime_error("libsodium cannot be initialised");
    }
}

engine::Task<SignInStatus> PlayGamesStandIn::ManuallyAuthenticate() {
    ++signInCount_;
    signedIn_ = result_ == SignInStatus::Success;
    return engine::Task<SignInStatus>::FromResult(result_);
}

engine::Task<std::string> PlayGamesStandIn::RequestServerSideAccess(bool) {
    if (!signedIn_ || !givesCodes_) {
        return engine::Task<std::string>::FromResult("");
    }
    unsigned char nonce[8];
    randombytes_buf(nonce, sizeof nonce);
    const std::string text = "pgs." + playerId_ + "." +
                             engine::ToHex({reinterpret_cast<const char*>(nonce), sizeof nonce});
    crypto_auth_hmacsha256_state state;
    crypto_auth_hmacsha256_init(&state, reinterpret_cast<const unsigned char*>(secret_.data()),
                                secret_.size());
    crypto_auth_hmacsha256_update(&state, reinterpret_cast<const unsigned char*>(text.data()),
                                  text.size());
    unsigned char mac[crypto_auth_hmacsha256_BYTES];
    crypto_auth_hmacsha256_final(&state, mac);
    return engine::Task<std::string>::FromResult(
        text + "." + engine::ToHex({reinterpret_cast<const char*>(mac), sizeof mac}));
}

}  // namespace game::gamekit
