#pragma once

#include <string>

#include "engine/di/Declarations.h"
#include "engine/http/IHttpClient.h"
#include "persistence/legacy/IPlayfabClient.h"
#include "persistence/legacy/PlayfabSettings.h"

namespace game {

// The legacy cloud client over its JSON-over-POST form: POST <endpoint>/Client/<call>, answers
// {"code","status","data"}, errors {"errorMessage", ...} with a failing status. Keeps the
// session ticket of the last login for the calls that need one. Transport failures,
// failing statuses and answers that are not the expected JSON all reach the error callback.
class PlayfabClient final : public IPlayfabClient {
public:
    using Deps = engine::Deps<engine::IHttpClient, PlayfabSettings>;
    using Contracts = engine::Contracts<IPlayfabClient>;

    PlayfabClient(engine::IHttpClient& http, const PlayfabSettings& settings);

    void LoginWithCustomID(const LoginWithCustomIDRequest& request, Success<LoginResult> onSuccess,
                           Failure onError) override;
    void GetUserData(const GetUserDataRequest& request, Success<GetUserDataResult> onSuccess,
                     Failure onError) override;
    void UpdateUserTitleDisplayName(const UpdateUserTitleDisplayNameRequest& request,
                                    Success<UpdateUserTitleDisplayNameResult> onSuccess,
                                    Failure onError) override;

private:
    engine::HttpRequest MakeRequest(const char* call, std::string body, bool withTicket) const;

    engine::IHttpClient& http_;
    const PlayfabSettings& settings_;
    std::string sessionTicket_;
};

}  // namespace game
