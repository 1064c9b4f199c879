#pragma once

namespace game {

// How a sign-in to the legacy cloud ended.
enum class CloudSaveResult {
    Success = 0,
    PlayfabFailure = 1,  // the legacy cloud refused the login
    NativeFailure = 2,   // the Google Play Games sign-in failed
    RefusedLogin = 3,    // never reported
    NetworkUnreachable = 4,
};

const char* ToString(CloudSaveResult result);

}  // namespace game
