#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>

namespace game::gamekit {

class Session;
using SessionPtr = std::shared_ptr<const Session>;
using SessionVariables = std::map<std::string, std::string>;

// A backend session: the token pair and what the tokens say. The claims are read without
// checking the signature; the server stays the authority on whether a token is good.
class Session {
public:
    // None for an empty access token. A token that does not read as a signed token throws
    // KitException (a data error); an empty refresh token gives a refresh already expired.
    static SessionPtr Restore(const std::string& authToken, const std::string& refreshToken,
                              bool created = false);

    const std::string& AuthToken() const { return authToken_; }
    const std::string& RefreshToken() const { return refreshToken_; }
    const std::string& UserId() const { return userId_; }
    const std::string& Username() const { return username_; }
    const SessionVariables& Vars() const { return vars_; }
    // The account was made by the authentication that gave this session.
    bool Created() const { return created_; }
    std::int64_t ExpireTime() const { return expireTime_; }
    std::int64_t RefreshExpireTime() const { return refreshExpireTime_; }

    // Against the process wall clock.
    bool IsExpired() const;
    bool IsRefreshExpired() const;

private:
    Session() = default;

    std::string authToken_;
    std::string refreshToken_;
    std::string userId_;
    std::string username_;
    SessionVariables vars_;
    bool created_ = false;
    std::int64_t expireTime_ = 0;
    std::int64_t refreshExpireTime_ = 0;
};

}  // namespace game::gamekit
