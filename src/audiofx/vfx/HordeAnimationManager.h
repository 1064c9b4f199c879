#pragma once

#include <string>
#include <vector>

#include "engine/render/Renderer.h"
#include "engine/render/Texture.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/schema/References.h"
#include "engine/schema/Schema.h"

namespace game {

// One look of a horde: its renderers get textures from the list, neighbours never the same
// one when there are two or more, and each its own animation offset.
struct ZombieVariation {
    std::string variationName;
    std::vector<engine::AssetRef<engine::Texture>> textures;
    std::vector<engine::Ref<engine::Renderer>> meshRenderers;

    static void Describe(engine::Schema<ZombieVariation>& s);
    // Without textures it logs naming the variation and leaves its renderers as they are.
    void Setup();

private:
    int lastRandomResultIndex_ = -1;
};

// Sets up each of its variations once, when created.
class HordeAnimationManager : public engine::Component {
public:
    static constexpr float kMaxAnimationOffset = 10.0f;

    std::vector<ZombieVariation> zombieVariations;

    static void Describe(engine::Schema<HordeAnimationManager>& s);

protected:
    void Awake() override;
};

}  // namespace game
