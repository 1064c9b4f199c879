/*
 * Collects the mesh-like renderers under its object once, remembers their material values, and
 * then animates shader values on them with tweens. Awake fills the renderer list and the value
 * cache; the flash methods walk that list, and FloatTween registers each tween in the shared group
 * so that the next flash can finish it. Most per-slot writes go through WriteSlot and one scratch
 * property block, which is reloaded before each such write. Hit, failed-hit and objective flashes
 * end by restoring cached values, while the breakable flash and the single-renderer pulse simply
 * stop at their last value.
 */
#include "audiofx/vfx/MaterialController.h"

#include <memory>

#include "config/IConfigsService.h"
#include "config/records/DatabaseConfig.h"
#include "engine/core/Log.h"
#include "engine/di/Instantiator.h"
#include "engine/render/Material.h"
#include "engine/render/ParticleSystemRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/tween/TweenManager.h"
#include "foundation/utils/ShaderIds.h"

namespace game {
namespace {

// Maps byte channels onto the 0 to 1 range: 255 becomes 1.0 and 51 becomes 0.2.
engine::Color ToColor(const engine::Color32& color) {
    return {color.r / 255.0f, color.g / 255.0f, color.b / 255.0f, color.a / 255.0f};
}

// Reads the slot's block into `block`, lets `change` set values and writes it back.
template <typename Change>
void WriteSlot(engine::Renderer& renderer, int slot, engine::MaterialPropertyBlock& block,
               const Change& change) {
    // Setting a block replaces the slot's whole block, so the current one is read first; otherwise
    // properties that `change` leaves alone would be lost, or values left in the scratch block by
    // another renderer would leak in.
    renderer.GetPropertyBlock(block, slot);
    change(block);
    renderer.SetPropertyBlock(block, slot);
}

}  // namespace

void MaterialController::Describe(engine::Schema<MaterialController>& s) {
    s.Field("skipRestoringValuesAfterAnimations",
            &MaterialController::skipRestoringValuesAfterAnimations);
    s.Implements<IHitFlash>();
    s.Implements<IBreakableFlash>();
    s.Implements<IObjectiveFlash>();
}

void MaterialController::InjectFrom(engine::IInstantiator& from) {
    from.InjectMethod(*this, &MaterialController::Construct);
}

// Until this has run, Decoration() finds no config service and falls back to an empty record, so
// flashes that need colours or the curve depend on it.
void MaterialController::Construct(IConfigsService& configsService) {
    configsService_ = &configsService;
    materialBlock_ = {};
}

void MaterialController::Awake() {
    for (engine::Renderer* renderer :
         gameObject()->GetComponentsInChildren<engine::Renderer>(true)) {
        // Sprites and particle systems are filtered out here, once; the flash loops rely on it and
        // do not test the type again.
        if (dynamic_cast<engine::SpriteRenderer*>(renderer) == nullptr &&
            dynamic_cast<engine::ParticleSystemRenderer*>(renderer) == nullptr) {
            renderers_.emplace_back(renderer);
        }
    }
    // Must follow the loop, because caching walks renderers_ and would find nothing in an empty
    // list.
    CacheDefaultMaterialsValues();
}

// Reads the shared materials, not the property blocks, so values written by a running flash never
// enter the cache. Calling it again adds only slots that are not cached yet, including those of a
// renderer whose entry was dropped by a restore.
void MaterialController::CacheDefaultMaterialsValues() {
    for (const engine::Ref<engine::Renderer>& handle : renderers_) {
        const engine::Renderer* renderer = handle.Get();
        if (renderer == nullptr) {
            continue;
        }
        SlotValues& slots = materialValues_[renderer];
        const auto& materials = renderer->SharedMaterials();
        for (int slot = 0; slot < static_cast<int>(materials.size()); ++slot) {
            const engine::Material* material = materials[slot].get();
            if (material == nullptr || slots.contains(slot)) {
                continue;
            }
            // A property the material lacks stays at zero in the cache, and a restore writes that
            // zero into the block all the same.
            MaterialControllerValues values;
            if (material->HasProperty(ShaderIds::Flash())) {
                values.flashProperty = material->GetFloat(ShaderIds::Flash());
            }
            if (material->HasProperty(ShaderIds::FlashColor())) {
                values.flashColorProperty = material->GetColor(ShaderIds::FlashColor());
            }
            if (material->HasProperty(ShaderIds::Color())) {
                values.colorProperty = material->GetColor(ShaderIds::Color());
            }
            slots.emplace(slot, values);
        }
    }
}

// Writes the cached values of every cached slot back, whichever slot's tween asked for it. A
// renderer without an entry is left as it is. With skipRestoringValuesAfterAnimations set, the
// entry is erased instead: on a renderer with two slots, the first slot's completion drops it and
// the second one finds nothing and returns.
void MaterialController::RestoreDefaultMaterialValues(engine::Renderer& renderer) {
    const auto cached = materialValues_.find(&renderer);
    if (cached == materialValues_.end()) {
        return;
    }
    if (skipRestoringValuesAfterAnimations) {
        materialValues_.erase(cached);
        return;
    }
    for (const auto& [slot, values] : cached->second) {
        WriteSlot(renderer, slot, materialBlock_, [&](engine::MaterialPropertyBlock& block) {
            block.SetFloat(ShaderIds::Flash(), values.flashProperty);
            block.SetColor(ShaderIds::FlashColor(), values.flashColorProperty);
            block.SetColor(ShaderIds::Color(), values.colorProperty);
        });
    }
}

// Never returns null, so callers dereference the result directly. A missing service, database or
// decoration record is logged on each call and answered with a shared default record.
const DecorationConfig* MaterialController::Decoration() const {
    const ConfigPtr<DatabaseConfig> database =
        configsService_ != nullptr ? configsService_->Database() : nullptr;
    const DecorationConfig* decoration =
        database != nullptr ? database->decorationConfig.Get() : nullptr;
    if (decoration == nullptr) {
        engine::log::Error("[MaterialController] " + Name() +
                           ": no decoration config; the flash runs on zero colours");
        static const DecorationConfig kNone;
        return &kNone;
    }
    return decoration;
}

void MaterialController::StartFlash() {
    tweenGroup_.Kill(true);
}

// Tweens a number that lives on the heap, because the getter and the setter are separate closures
// that must see the same value and outlast this call. Every step stores the value and passes it to
// `apply`. The returned handle lets the caller add an ease or a completion to the tween already in
// the group.
engine::Tween MaterialController::FloatTween(float from, float to, float duration,
                                             std::function<void(float)> apply) {
    auto value = std::make_shared<float>(from);
    engine::Tween tween = engine::TweenManager::Current().To<float>(
        [value] { return *value; },
        [value, apply = std::move(apply)](const float& next) {
            *value = next;
            apply(next);
        },
        to, duration);
    tweenGroup_.Add(tween);
    return tween;
}

// On an inactive object nothing is restored and the flag stays set, so `flag` turns false only
// together with a restore request.
void MaterialController::EndFlash(engine::Renderer& renderer, bool& flag) {
    if (gameObject()->ActiveInHierarchy()) {
        RestoreDefaultMaterialValues(renderer);
        flag = false;
    }
}

void MaterialController::HitFlash(float animTime) {
    StartFlash();
    // Set after StartFlash, because the completions that it triggers may clear this same flag.
    isHit = true;
    for (const engine::Ref<engine::Renderer>& handle : renderers_) {
        engine::Renderer* renderer = handle.Get();
        if (renderer == nullptr) {
            continue;
        }
        for (int slot = 0; slot < renderer->MaterialCount(); ++slot) {
            // Full flash and white go in at once, so the hit shows without waiting for the tween's
            // first step.
            WriteSlot(*renderer, slot, materialBlock_, [](engine::MaterialPropertyBlock& block) {
                block.SetFloat(ShaderIds::Flash(), 1.0f);
                block.SetColor(ShaderIds::Color(), engine::Color::white);
            });
            // One tween per slot, all of the same length. InSine starts slowly, so the flash
            // lingers near full: halfway through animTime the ease has covered about 0.29 and the
            // value is still about 0.71. The weak handle is resolved on each step, since the
            // renderer may be destroyed while the tween runs.
            FloatTween(1.0f, 0.0f, animTime,
                       [this, handle, slot](float value) {
                           if (engine::Renderer* live = handle.Get()) {
                               WriteSlot(*live, slot, materialBlock_,
                                         [value](engine::MaterialPropertyBlock& block) {
                                             block.SetFloat(ShaderIds::Flash(), value);
                                         });
                           }
                       })
                .SetEase(engine::Ease::InSine)
                .OnComplete([this, handle] {
                    if (engine::Renderer* live = handle.Get()) {
                        EndFlash(*live, isHit);
                    }
                });
        }
    }
}

// Tints the renderers with the configured hit colour and fades a configured flash strength to
// zero. The config values are copied out before the loop, so the tween closures carry their own
// copies and do not refer back to the record.
void MaterialController::HitFailFlash(float animTime) {
    StartFlash();
    const DecorationConfig& decoration = *Decoration();
    const engine::Color hitColor = ToColor(decoration.resourceHitColor);
    const engine::Color flashColor = ToColor(decoration.resourceFlashColor);
    const float flashValue = decoration.resourceFlashValue;
    for (const engine::Ref<engine::Renderer>& handle : renderers_) {
        engine::Renderer* renderer = handle.Get();
        if (renderer == nullptr) {
            continue;
        }
        for (int slot = 0; slot < renderer->MaterialCount(); ++slot) {
            WriteSlot(*renderer, slot, materialBlock_, [&](engine::MaterialPropertyBlock& block) {
                block.SetColor(ShaderIds::Color(), hitColor);
                block.SetColor(ShaderIds::FlashColor(), flashColor);
                block.SetFloat(ShaderIds::Flash(), flashValue);
            });
            // The tween counts up while the flash goes down: with a flashValue of 0.8, a tween
            // value of 0.25 gives 0.75 * 0.8 = 0.6, and the end value 1 gives 0. The tint is
            // written again on each step and stays at full strength until the restore.
            FloatTween(0.0f, 1.0f, animTime,
                       [this, handle, slot, hitColor, flashValue](float value) {
                           if (engine::Renderer* live = handle.Get()) {
                               WriteSlot(*live, slot, materialBlock_,
                                         [&](engine::MaterialPropertyBlock& block) {
                                             block.SetColor(ShaderIds::Color(), hitColor);
                                             block.SetFloat(ShaderIds::Flash(),
                                                            (1.0f - value) * flashValue);
                                         });
                           }
                       })
                .SetEase(engine::Ease::InSine)
                .OnComplete([this, handle, slot] {
                    engine::Renderer* live = handle.Get();
                    if (live == nullptr) {
                        return;
                    }
                    materialBlock_.SetColor(ShaderIds::FlashColor(), engine::Color::white);
                    live->SetPropertyBlock(materialBlock_, slot);
                    // Called directly and not through EndFlash, so this restore also runs while
                    // the object is inactive.
                    RestoreDefaultMaterialValues(*live);
                    isHit = false;
                });
        }
    }
}

// Works on the renderer-wide block, not on single slots, and needs one tween per renderer. The
// value falls from kBreakableFlashStart to 0 and no colour is touched, so there is no completion
// step and the cached values are not written back.
void MaterialController::BreakableFlash(float animTime) {
    StartFlash();
    for (const engine::Ref<engine::Renderer>& handle : renderers_) {
        if (handle.Get() == nullptr) {
            continue;
        }
        FloatTween(kBreakableFlashStart, 0.0f, animTime, [this, handle](float value) {
            if (engine::Renderer* live = handle.Get()) {
                live->GetPropertyBlock(materialBlock_);
                materialBlock_.SetFloat(ShaderIds::Flash(), value);
                live->SetPropertyBlock(materialBlock_);
            }
        }).SetEase(engine::Ease::InSine);
    }
}

void MaterialController::ObjectiveFlash() {
    StartFlash();
    // As with isHit, this comes after StartFlash so that an earlier pulse completing there cannot
    // clear it.
    isObjective = true;
    const engine::AnimationCurve& curve = Decoration()->resourceObjectiveCurve;
    for (const engine::Ref<engine::Renderer>& handle : renderers_) {
        engine::Renderer* renderer = handle.Get();
        if (renderer == nullptr) {
            continue;
        }
        for (int slot = 0; slot < renderer->MaterialCount(); ++slot) {
            // With end points 0 and 1 the eased value is the height of the configured curve, so
            // the curve alone shapes the pulse over the fixed duration.
            FloatTween(0.0f, 1.0f, kObjectiveFlashSeconds,
                       [this, handle, slot](float value) {
                           if (engine::Renderer* live = handle.Get()) {
                               WriteSlot(*live, slot, materialBlock_,
                                         [value](engine::MaterialPropertyBlock& block) {
                                             block.SetFloat(ShaderIds::Flash(), value);
                                         });
                           }
                       })
                .SetEase(curve)
                .OnComplete([this, handle] {
                    if (engine::Renderer* live = handle.Get()) {
                        EndFlash(*live, isObjective);
                    }
                });
        }
    }
}

// Does not call StartFlash, so flashes already running go on beside it; its tween still joins the
// group and is completed by the next flash. The closure keeps a reference to `block`, which must
// therefore stay alive until the tween ends, whereas the renderer is held weakly and may go
// earlier.
void MaterialController::SingleObjectObjectiveFlash(engine::MaterialPropertyBlock& block,
                                                    engine::Renderer& renderer) {
    isObjective = true;
    FloatTween(0.0f, 1.0f, kObjectiveFlashSeconds,
               [&block, handle = engine::Ref<engine::Renderer>(&renderer)](float value) {
                   if (engine::Renderer* live = handle.Get()) {
                       block.SetFloat(ShaderIds::Flash(), value);
                       live->SetPropertyBlock(block);
                   }
               })
        .SetEase(Decoration()->resourceObjectiveCurve);
}

}  // namespace game
