/*
 * Logs that the records stay on the device and goes straight on to UploadLocalDataToCloudState,
 * without touching any record itself.
 */
#include "foundation/states/TransferDataToNakamaState.h"

#include "foundation/logging/Log.h"
#include "foundation/states/UploadLocalDataToCloudState.h"

namespace game {

void TransferDataToNakamaState::Enter() {
    Log::Cloud(
        "[TransferDataToNakamaState] The legacy cloud cannot be reached from this build; "
        "keeping the records on this device.");
    stateMachine_.Enter<UploadLocalDataToCloudState>();
}

}  // namespace game
