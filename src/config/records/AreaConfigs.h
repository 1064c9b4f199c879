#pragma once

#include "engine/assets/NamedAsset.h"
#include "engine/schema/References.h"
#include "engine/schema/Schema.h"
#include "foundation/contracts/audiofx/CameraShakeConfig.h"
#include "foundation/contracts/combat/DamageArgs.h"

namespace game {

// How an effect area is authored: its effect's scale ratio, its lifetime and its range.
class AreaConfig : public engine::NamedAsset {
public:
    float vfxRation = 3.0F;
    float lifetime = 2.0F;
    float range = 0.0F;

    static void Describe(engine::Schema<AreaConfig>& s);
};

// An area that blasts: its push, its damage against characters and against resources, and its
// camera jolt.
class ExplosiveAreaConfig : public AreaConfig {
public:
    float knockbackForce = 0.0F;
    float damageMultiplier = 1.0F;
    float resourceDamageMultiplier = 1.0F;
    DamageType damageType = DamageType::Explosive;
    engine::AssetRef<CameraShakeConfig> shake;

    static void Describe(engine::Schema<ExplosiveAreaConfig>& s);
};

}  // namespace game
