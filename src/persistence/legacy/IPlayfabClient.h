#pragma once

#include <functional>

#include "persistence/legacy/PlayfabModels.h"

namespace game {

// The legacy cloud's client calls. Each call answers exactly once, on the main loop: its
// success callback with the result, or its error callback. Either callback may be empty.
class IPlayfabClient {
public:
    template <typename Result>
    using Success = std::function<void(const Result&)>;
    using Failure = std::function<void(const PlayfabError&)>;

    virtual ~IPlayfabClient() = default;

    // A successful login opens the session the other calls use.
    virtual void LoginWithCustomID(const LoginWithCustomIDRequest& request,
                                   Success<LoginResult> onSuccess, Failure onError) = 0;
    virtual void GetUserData(const GetUserDataRequest& request,
                             Success<GetUserDataResult> onSuccess, Failure onError) = 0;
    virtual void UpdateUserTitleDisplayName(const UpdateUserTitleDisplayNameRequest& request,
                                            Success<UpdateUserTitleDisplayNameResult> onSuccess,
                                            Failure onError) = 0;
};

}  // namespace game
