#pragma once

#include "config/records/SpriteAddress.h"
#include "engine/assets/NamedAsset.h"
#include "engine/math/Vector2.h"
#include "foundation/utils/AnimationArgs.h"

namespace game {

// The darkness's shared light settings. Only `defaultImage` drives the game (the sprite of a
// light without one of its own); the rest are authoring defaults per kind of light. Values
// pairs are (from, to).
class LightConfig : public engine::NamedAsset {
public:
    SpriteAddress defaultImage;
    AnimationArgs defaultInScaleArgs;
    engine::Vector2 defaultInScaleValues;
    AnimationArgs defaultInAlphaArgs;
    engine::Vector2 defaultInAlphaValues;
    AnimationArgs defaultOutScaleArgs;
    engine::Vector2 defaultOutScaleValues;
    // Spelled as the stored asset spells them.
    AnimationArgs deaultOutAlphaArgs;
    engine::Vector2 deaultOutAlphaValues;
    float spotlightRadius = 1.0F;
    float spotlightIntensity = 1.0F;
    AnimationArgs pulseInScaleArgs;
    engine::Vector2 pulseInScaleValues;
    AnimationArgs pulseInAlphaArgs;
    engine::Vector2 pulseInAlphaValues;
    AnimationArgs flashInScaleArgs;
    engine::Vector2 flashInScaleValues;
    AnimationArgs flashOutScaleArgs;
    engine::Vector2 flashOutScaleValues;
    AnimationArgs flashInAlphaArgs;
    engine::Vector2 flashInAlphaValues;
    AnimationArgs flashOutAlphaArgs;
    engine::Vector2 flashOutAlphaValues;

    static void Describe(engine::Schema<LightConfig>& s);
};

}  // namespace game
