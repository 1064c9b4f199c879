/*
 * Reports render effects by sampling them after each frame. TraceViews watches which textures the
 * scavengers dialog shows, TracePooledEffects follows pooled particle copies from start to stop
 * and sums up the shader values drawn on them, and TraceMergeEffects notes when a merge effect
 * begins to play. The three share no state, so their order in AfterFrame does not matter, but each
 * relies on being called every frame to catch a start or a stop.
 */
#include "app/ashcamp/RenderTrace.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <set>
#include <string>
#include <variant>

#include "audiofx/vfx/IEffectPool.h"
#include "audiofx/vfx/ParticleController.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/PropertyValues.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Renderer.h"
#include "engine/render/ShaderProperty.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/RawImage.h"
#include "foundation/contracts/audiofx/ISameSeedParticle.h"
#include "foundation/contracts/ui/IUIManager.h"
#include "hub/scavengers/ui/ScavengersDialog.h"
#include "items/inventory/InventoryDialog.h"
#include "items/merge/MergeAllResultWidget.h"
#include "items/merge/MergePanel.h"
#include "items/merge/MergeResultWidget.h"

namespace ashcamp {
namespace {

// An inactive copy counts as stopped even if its particle system still says it is playing.
bool Playing(game::ParticleController& copy) {
    const engine::ParticleSystem* system = copy.ParticleSystem();
    return copy.gameObject()->ActiveInHierarchy() && system != nullptr && system->IsPlaying();
}

void PrintDrawn(const std::string& effect, int property, float first, float firstAt, float last,
                float lastFrom) {
    const std::string name(engine::ShaderProperty::NameOf(property));
    std::printf("render: %s %s %.1f at %.1f, %.1f from %.1f\n", effect.c_str(), name.c_str(), first,
                firstAt, last, lastFrom);
}

// The interface is not itself a component, so this casts across to the object's component side. A
// null pointer, or an effect that is no component, gives null.
engine::Component* AsComponent(game::ISameSeedParticle* effect) {
    return dynamic_cast<engine::Component*>(effect);
}

}  // namespace

void RenderTrace::TraceViews(const game::IUIManager& ui) {
    const auto* dialog = ui.GetDialog<game::ScavengersDialog>();
    if (dialog != viewsDialog_) {
        viewsDialog_ = dialog;
        views_.clear();
        if (dialog != nullptr) {
            for (engine::RawImage* image :
                 dialog->gameObject()->GetComponentsInChildren<engine::RawImage>(true)) {
                views_.push_back({image, nullptr, false});
            }
        }
    }
    for (View& view : views_) {
        const engine::RawImage* image = view.image.Get();
        const engine::RenderTexture* texture =
            image != nullptr ? image->GetRenderTexture().get() : nullptr;
        const bool created = texture != nullptr && texture->IsCreated();
        // The texture and its created flag are both compared, because the same texture object can
        // be created after it was first seen.
        if (texture == view.texture && created == view.created) {
            continue;
        }
        if (created) {
            std::printf("render: %s shows %s\n", image->gameObject()->Name().c_str(),
                        texture->Name().c_str());
        } else if (view.created) {
            std::printf("render: %s's texture released\n", image->gameObject()->Name().c_str());
        }
        std::fflush(stdout);
        view.texture = texture;
        view.created = created;
    }
}

// The copies stand under the effect pool; a copy is summed up once it has stopped playing.
void RenderTrace::TracePooledEffects() {
    const auto* pool = dynamic_cast<const engine::Component*>(game::IEffectPool::Current());
    if (pool != nullptr) {
        const engine::Transform* parent = pool->transform();
        for (int i = 0; i < parent->ChildCount(); ++i) {
            auto* copy =
                parent->GetChild(i)->gameObject()->GetComponent<game::ParticleController>();
            // A copy already followed is not added twice, which would print its summary twice.
            // Once it has stopped and been summed up, the same copy can be entered afresh when the
            // pool plays it again.
            if (copy != nullptr && Playing(*copy) &&
                std::ranges::none_of(
                    playing_, [&](const PlayingCopy& known) { return known.copy.Get() == copy; })) {
                playing_.push_back({copy, {}});
            }
        }
    }
    for (PlayingCopy& entry : playing_) {
        game::ParticleController* copy = entry.copy.Get();
        const engine::Renderer* renderer =
            copy != nullptr ? copy->GetComponent<engine::Renderer>() : nullptr;
        if (renderer == nullptr || !Playing(*copy)) {
            continue;
        }
        engine::MaterialPropertyBlock block;
        renderer->GetPropertyBlock(block);
        // Only plain float values are followed; colours, vectors and other kinds held in the block
        // are passed over.
        for (const auto& [property, value] : block.All()) {
            const float* drawn = std::get_if<float>(&value);
            if (drawn == nullptr) {
                continue;
            }
            // The first sample fills both ends of the record; later ones move the last value and
            // its time only when the value changes. Samples of 1.0 at 0.1, 1.0 at 0.2, 0.5 at 0.3
            // and 0.5 at 0.4 give "1.0 at 0.1, 0.5 from 0.3".
            const auto [at, added] = entry.floats.try_emplace(
                property, Drawn{*drawn, copy->timeLapsed, *drawn, copy->timeLapsed});
            if (!added && at->second.last != *drawn) {
                at->second.last = *drawn;
                at->second.lastFrom = copy->timeLapsed;
            }
        }
    }
    // This runs after the sampling, so a copy that has stopped is summed up from the frames in
    // which it was seen playing. A copy whose object is gone has lost its name but still gets its
    // lines; one with no float values prints none.
    std::erase_if(playing_, [](PlayingCopy& entry) {
        game::ParticleController* copy = entry.copy.Get();
        if (copy != nullptr && Playing(*copy)) {
            return false;
        }
        const std::string name = copy != nullptr ? copy->gameObject()->Name() : "a copy";
        for (const auto& [property, drawn] : entry.floats) {
            PrintDrawn(name, property, drawn.first, drawn.firstAt, drawn.last, drawn.lastFrom);
        }
        std::fflush(stdout);
        return true;
    });
}

// The dialog is remembered before the panel is checked, so a dialog without a merge panel is not
// searched again each frame.
void RenderTrace::FollowMergeEffects(const game::InventoryDialog* inventory) {
    mergeDialog_ = inventory;
    mergeEffects_.clear();
    const game::MergePanel* panel = inventory != nullptr ? inventory->mergePanel.Get() : nullptr;
    if (panel == nullptr) {
        return;
    }
    const game::MergeResultWidget* single = panel->mergeResultWidget.Get();
    const game::MergeAllResultWidget* all = panel->mergeAllResultWidget.Get();
    for (engine::Component* effect :
         {single != nullptr ? AsComponent(single->mergeVFX.Get()) : nullptr,
          all != nullptr ? AsComponent(all->screwVFX.Get()) : nullptr}) {
        if (effect == nullptr) {
            continue;
        }
        MergeEffect& entry = mergeEffects_.emplace_back();
        entry.effect = effect;
        for (engine::ParticleSystem* system :
             effect->gameObject()->GetComponentsInChildren<engine::ParticleSystem>(true)) {
            // All the effect's particle systems are gathered once, so the check each frame need
            // not search the object tree.
            entry.systems.emplace_back(system);
        }
    }
}

void RenderTrace::TraceMergeEffects(const game::IUIManager& ui) {
    const auto* inventory = ui.GetBuiltDialog<game::InventoryDialog>();
    if (inventory != mergeDialog_) {
        FollowMergeEffects(inventory);
    }
    for (MergeEffect& entry : mergeEffects_) {
        const bool playing = std::ranges::any_of(
            entry.systems, [](const engine::Ref<engine::ParticleSystem>& system) {
                return system && system->IsPlaying();
            });
        // Only the change from stopped to playing prints. Seeds go into a set, so equal ones count
        // once: four systems sharing one seed print "systems 4, seeds 1", and a higher seed count
        // shows that they differ.
        if (playing && !entry.playing && entry.effect) {
            std::set<std::uint32_t> seeds;
            for (const engine::Ref<engine::ParticleSystem>& system : entry.systems) {
                if (system) {
                    seeds.insert(system->Main().seed);
                }
            }
            std::printf("render: %s plays, systems %zu, seeds %zu\n",
                        entry.effect->gameObject()->Name().c_str(), entry.systems.size(),
                        seeds.size());
            std::fflush(stdout);
        }
        entry.playing = playing;
    }
}

void RenderTrace::AfterFrame(const game::IUIManager& ui) {
    TraceViews(ui);
    TracePooledEffects();
    TraceMergeEffects(ui);
}

}  // namespace ashcamp
