#pragma once

#include <functional>
#include <map>
#include <vector>

#include "engine/di/Injectable.h"
#include "engine/math/Color.h"
#include "engine/render/PropertyValues.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/schema/Schema.h"
#include "engine/tween/Tween.h"
#include "foundation/contracts/audiofx/IBreakableFlash.h"
#include "foundation/contracts/audiofx/IHitFlash.h"
#include "foundation/contracts/audiofx/IObjectiveFlash.h"
#include "foundation/utils/TweenGroup.h"
#include "world/map/ILockable.h"

namespace game {

class DecorationConfig;
class IConfigsService;

// The "_Flash", "_FlashColor" and "_Color" a material slot had when its controller was made.
struct MaterialControllerValues {
    float flashProperty = 0.0f;
    engine::Color flashColorProperty{0, 0, 0, 0};
    engine::Color colorProperty{0, 0, 0, 0};
};

// Flashes the renderers below it (sprites and particles left out) through property blocks, so
// shared materials stay shared: a white hit flash, a coloured failed-hit flash, a short
// breakable highlight and the objective pulse. One flash runs at a time: a new one first
// completes the running one, whose restore then puts the cached slot values back.
class MaterialController : public engine::Component,
                           public engine::IInjectable,
                           public IHitFlash,
                           public IBreakableFlash,
                           public IObjectiveFlash,
                           public ILockable {
public:
    static constexpr float kObjectiveFlashSeconds = 1.2f;
    static constexpr float kBreakableFlashStart = 0.2f;

    // When set, flashes leave their last values and drop the cached ones instead.
    bool skipRestoringValuesAfterAnimations = false;
    bool isHit = false;
    bool isLocked = false;
    bool isObjective = false;

    static void Describe(engine::Schema<MaterialController>& s);

    void InjectFrom(engine::IInstantiator& from) override;
    void Construct(IConfigsService& configsService);

    const std::vector<engine::Ref<engine::Renderer>>& Renderers() const override {
        return renderers_;
    }
    void HitFlash(float animTime) override;
    void HitFailFlash(float animTime) override;
    void BreakableFlash(float animTime) override;
    void ObjectiveFlash() override;
    // The pulse on one renderer through the caller's block, without a restore.
    void SingleObjectObjectiveFlash(engine::MaterialPropertyBlock& block,
                                    engine::Renderer& renderer);
    void RestoreDefaultMaterialValues(engine::Renderer& renderer);
    void CacheDefaultMaterialsValues();

protected:
    void Awake() override;

private:
    using SlotValues = std::map<int, MaterialControllerValues>;

    const DecorationConfig* Decoration() const;
    // Completes the running flash first, so its restore runs before new values go in.
    void StartFlash();
    engine::Tween FloatTween(float from, float to, float duration,
                             std::function<void(float)> apply);
    void EndFlash(engine::Renderer& renderer, bool& flag);

    IConfigsService* configsService_ = nullptr;
    std::vector<engine::Ref<engine::Renderer>> renderers_;
    std::map<const engine::Renderer*, SlotValues> materialValues_;
    engine::MaterialPropertyBlock materialBlock_;
    TweenGroup tweenGroup_;
};

}  // namespace game
