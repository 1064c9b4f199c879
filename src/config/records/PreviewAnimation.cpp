/*
 * Describes an equipment preview's entrance to the schema as two poses, three separate timings and
 * a sound. It has no base, being a plain value.
 */
#include "config/records/PreviewAnimation.h"

#include "config/records/EnemyAbilityConfigs.h"

namespace game {

void PreviewAnimation::Describe(engine::Schema<PreviewAnimation>& s) {
    s.Field("startPosition", &PreviewAnimation::startPosition);
    s.Field("startRotation", &PreviewAnimation::startRotation);
    // Both scales default to one, so a default-built entry keeps the figure at full size instead
    // of shrinking it to nothing.
    s.Field("startScale", &PreviewAnimation::startScale);
    s.Field("endPosition", &PreviewAnimation::endPosition);
    s.Field("endRotation", &PreviewAnimation::endRotation);
    s.Field("endScale", &PreviewAnimation::endScale);
    s.Field("moveArgs", &PreviewAnimation::moveArgs);
    s.Field("rotateArgs", &PreviewAnimation::rotateArgs);
    s.Field("scaleArgs", &PreviewAnimation::scaleArgs);
    s.Field("previewSE", &PreviewAnimation::previewSE);
}

}  // namespace game
