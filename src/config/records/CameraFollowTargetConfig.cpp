/*
 * Binds the camera follow settings to text keys on top of NamedAsset's description. The keys are
 * separate from the member names: renaming a member leaves the data format alone, while changing a
 * key's text stops matching existing data.
 */
#include "config/records/CameraFollowTargetConfig.h"

namespace game {

void CameraFollowTargetConfig::Describe(engine::Schema<CameraFollowTargetConfig>& s) {
    s.Base<engine::NamedAsset>();
    s.Field("positionOffset", &CameraFollowTargetConfig::positionOffset);
    s.Field("focusPositionOffset", &CameraFollowTargetConfig::focusPositionOffset);
    s.Field("targetRotation", &CameraFollowTargetConfig::targetRotation);
    // No range check follows the read, so negative smoothing, hold or delay values are not
    // corrected here.
    s.Field("positionSmoothing", &CameraFollowTargetConfig::positionSmoothing);
    s.Field("targetReachedHoldDuration", &CameraFollowTargetConfig::targetReachedHoldDuration);
    s.Field("delay", &CameraFollowTargetConfig::delay);
    s.Field("zoomCurve", &CameraFollowTargetConfig::zoomCurve);
    s.Field("cameraRotationLerpSpeed", &CameraFollowTargetConfig::cameraRotationLerpSpeed);
    s.Field("snapToRotation", &CameraFollowTargetConfig::snapToRotation);
    s.Field("forceNotIgnoreOffsetArea", &CameraFollowTargetConfig::forceNotIgnoreOffsetArea);
}

}  // namespace game
