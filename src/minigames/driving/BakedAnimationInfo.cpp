/*
 * Maps the clip's four fields to the names used in serialized data, so renaming a string here
 * breaks the match with stored values.
 */
#include "minigames/driving/BakedAnimationInfo.h"

namespace game {

void BakedAnimationInfo::Describe(engine::Schema<BakedAnimationInfo>& s) {
    s.Field("StartTime", &BakedAnimationInfo::StartTime);
    s.Field("EndTime", &BakedAnimationInfo::EndTime);
    s.Field("AnimationSpeed", &BakedAnimationInfo::AnimationSpeed);
    s.Field("IsLooped", &BakedAnimationInfo::IsLooped);
}

}  // namespace game
