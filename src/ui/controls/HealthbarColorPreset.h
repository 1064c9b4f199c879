#pragma once

#include "engine/assets/NamedAsset.h"
#include "engine/math/Color.h"

namespace game {

// The colours of a floating health bar: the main bar and the trailing bar behind it.
struct HealthbarColorPreset : engine::NamedAsset {
    engine::Color mainColor = engine::Color::white;
    engine::Color secondaryColor = engine::Color::white;

    static void Describe(engine::Schema<HealthbarColorPreset>& s);
};

}  // namespace game
