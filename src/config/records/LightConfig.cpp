/*
 * Registers the shared light settings under their stored names. Apart from the image and the two
 * spotlight numbers, the fields come in couples: the animation arguments and the value pair they
 * go with. The default and flash groups have in and out couples for scale and alpha, the pulse
 * group only in couples.
 */
#include "config/records/LightConfig.h"

#include "config/records/EnemyAbilityConfigs.h"
#include "engine/schema/ValueTypeSchemas.h"

namespace game {

void LightConfig::Describe(engine::Schema<LightConfig>& s) {
    s.Base<engine::NamedAsset>();
    s.Field("defaultImage", &LightConfig::defaultImage);
    s.Field("defaultInScaleArgs", &LightConfig::defaultInScaleArgs);
    s.Field("defaultInScaleValues", &LightConfig::defaultInScaleValues);
    s.Field("defaultInAlphaArgs", &LightConfig::defaultInAlphaArgs);
    s.Field("defaultInAlphaValues", &LightConfig::defaultInAlphaValues);
    s.Field("defaultOutScaleArgs", &LightConfig::defaultOutScaleArgs);
    s.Field("defaultOutScaleValues", &LightConfig::defaultOutScaleValues);
    // The string is the stored name and the member pointer is only where the value lands. Renaming
    // the member is harmless to the data; changing the string without the assets would lose the
    // match.
    s.Field("deaultOutAlphaArgs", &LightConfig::deaultOutAlphaArgs);
    s.Field("deaultOutAlphaValues", &LightConfig::deaultOutAlphaValues);
    s.Field("spotlightRadius", &LightConfig::spotlightRadius);
    s.Field("spotlightIntensity", &LightConfig::spotlightIntensity);
    s.Field("pulseInScaleArgs", &LightConfig::pulseInScaleArgs);
    s.Field("pulseInScaleValues", &LightConfig::pulseInScaleValues);
    s.Field("pulseInAlphaArgs", &LightConfig::pulseInAlphaArgs);
    s.Field("pulseInAlphaValues", &LightConfig::pulseInAlphaValues);
    s.Field("flashInScaleArgs", &LightConfig::flashInScaleArgs);
    s.Field("flashInScaleValues", &LightConfig::flashInScaleValues);
    s.Field("flashOutScaleArgs", &LightConfig::flashOutScaleArgs);
    s.Field("flashOutScaleValues", &LightConfig::flashOutScaleValues);
    s.Field("flashInAlphaArgs", &LightConfig::flashInAlphaArgs);
    s.Field("flashInAlphaValues", &LightConfig::flashInAlphaValues);
    s.Field("flashOutAlphaArgs", &LightConfig::flashOutAlphaArgs);
    s.Field("flashOutAlphaValues", &LightConfig::flashOutAlphaValues);
}

}  // namespace game
