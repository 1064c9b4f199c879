#pragma once

#include <map>
#include <vector>

#include "engine/scene/Ref.h"

namespace engine {
class Component;
class ParticleSystem;
class RawImage;
class RenderTexture;
}  // namespace engine

namespace game {
class InventoryDialog;
class IUIManager;
class ParticleController;
}  // namespace game

namespace ashcamp {

// What the render effects do, one line each on the standard output:
//   render: <image> shows <texture>        render: <image>'s texture released
//     (a raw image of the scavengers' dialog that a camera draws into)
//   render: <effect> <property> <value> at <t>, <value> from <t>
//     (each shader float a pooled effect copy drew with, once the copy has played: the first
//     value and the effect's time then, the last one and since when it held; seconds)
//   render: <effect> plays, systems <n>, seeds <k>
//     (the effects of the inventory's merge results, as each starts: how many particle systems
//     and how many distinct seeds they play on)
class RenderTrace {
public:
    void AfterFrame(const game::IUIManager& ui);

private:
    struct View {
        engine::Ref<engine::RawImage> image;
        const engine::RenderTexture* texture = nullptr;
        bool created = false;
    };
    struct Drawn {
        float first = 0.0F;
        float firstAt = 0.0F;
        float last = 0.0F;
        float lastFrom = 0.0F;
    };
    struct PlayingCopy {
        engine::Ref<game::ParticleController> copy;
        std::map<int, Drawn> floats;  // by shader property id
    };
    struct MergeEffect {
        engine::Ref<engine::Component> effect;
        std::vector<engine::Ref<engine::ParticleSystem>> systems;
        bool playing = false;
    };

    void TraceViews(const game::IUIManager& ui);
    void TracePooledEffects();
    void FollowMergeEffects(const game::InventoryDialog* inventory);
    void TraceMergeEffects(const game::IUIManager& ui);

    const void* viewsDialog_ = nullptr;
    std::vector<View> views_;
    std::vector<PlayingCopy> playing_;
    const void* mergeDialog_ = nullptr;
    std::vector<MergeEffect> mergeEffects_;
};

}  // namespace ashcamp
