#include "persistence/backend/Session.h"

#include <sodium.h>

#include <nlohmann/json.hpp>

#include "engine/schema/JsonInterop.h"
#include "engine/time/WallClock.h"
#include "persistence/backend/KitError.h"

namespace game::gamekit {
namespace {

// The claims part of a signed token.
nlohmann::json Claims(const std::string& token) {
    const auto first = token.find('.');
    const auto second = first == std::string::npos ? first : token.find('.', first + 1);
    if (second == std::string::npos || sodium_init() < 0) {
        throw KitException(KitError::Data("A stored session token is not a signed token."));
    }
    const std::string part = token.substr(first + 1, second - first - 1);
    std::string bytes(part.size(), '\0');
    std::size_t length = 0;
    if (sodium_base642bin(reinterpret_cast<unsigned char*>(bytes.data()), bytes.size(), part.data(),
                          part.size(), "=", &length, nullptr,
                          sodium_base64_VARIANT_URLSAFE_NO_PADDING) != 0) {
        throw KitException(KitError::Data("A session token's claims are not base64url."));
    }
    bytes.resize(length);
    auto claims = engine::ParseBoundedJson(bytes);
    if (!claims.is_object()) {
        throw KitException(KitError::Data("A session token's claims are not a JSON object."));
    }
    return claims;
}

std::int64_t Expiry(const nlohmann::json& claims) {
    const auto it = claims.find("exp");
    if (it == claims.end() || !it->is_number()) {
        throw KitException(KitError::Data("A session token has no expiry."));
    }
    return it->get<std::int64_t>();
}

}  // namespace

SessionPtr Session::Restore(const std::string& authToken, const std::string& refreshToken,
                            bool created) {
    if (authToken.empty()) {
        return nullptr;
    }
    auto session = std::shared_ptr<Session>(new Session());
    session->authToken_ = authToken;
    session->refreshToken_ = refreshToken;
    session->created_ = created;
    const auto claims = Claims(authToken);
    session->expireTime_ = Expiry(claims);
    try {
        session->userId_ = claims.value("uid", "");
        session->username_ = claims.value("usn", "");
        if (const auto vars = claims.find("vrs"); vars != claims.end() && vars->is_object()) {
            session->vars_ = vars->get<SessionVariables>();
        }
    } catch (const nlohmann::json::exception&) {
        throw KitException(KitError::Data("A session token's claims have the wrong types."));
    }
    if (!refreshToken.empty()) {
        session->refreshExpireTime_ = Expiry(Claims(refreshToken));
    }
    return session;
}

bool Session::IsExpired() const {
    return engine::WallClock::Current().UtcNow() > static_cast<double>(expireTime_);
}

bool Session::IsRefreshExpired() const {
    return engine::WallClock::Current().UtcNow() > static_cast<double>(refreshExpireTime_);
}

}  // namespace game::gamekit
