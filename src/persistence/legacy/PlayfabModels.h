#pragma once

#include <map>
#include <string>
#include <vector>

namespace game {

// The legacy cloud client's calls and answers, named as the service names them.

struct PlayfabError {
    std::string ErrorMessage;
};

struct LoginWithCustomIDRequest {
    std::string CustomId;
    bool CreateAccount = false;
    std::string TitleId;
};

struct LoginResult {
    std::string PlayFabId;
    std::string SessionTicket;
    bool NewlyCreated = false;
};

struct GetUserDataRequest {
    std::string PlayFabId;
    std::vector<std::string> Keys;
};

struct UserDataRecord {
    std::string Value;
};

struct GetUserDataResult {
    // Only the asked keys the player holds.
    std::map<std::string, UserDataRecord> Data;
};

struct UpdateUserTitleDisplayNameRequest {
    std::string DisplayName;
};

struct UpdateUserTitleDisplayNameResult {
    std::string DisplayName;
};

}  // namespace game
