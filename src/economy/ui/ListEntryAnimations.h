#pragma once

#include <vector>

#include "engine/math/AnimationCurve.h"
#include "engine/math/Vector2.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/schema/Schema.h"
#include "engine/tween/Tween.h"

namespace engine {
class CanvasGroup;
class GameObject;
class Image;
class RectTransform;
}  // namespace engine

namespace game {

// What the rows of the trade and courier lists share: their opening (growing from nothing while
// the list re-lays itself), their highlight (outline and glow flash in, then out, and a scale
// punch), all in real time, and the reset to the row's own size and full alpha whenever the row
// is disabled.
class ListEntryAnimations : public engine::Component {
public:
    static constexpr float FLASH_IN = 0.2F;
    static constexpr float FLASH_OUT = 0.5F;
    static constexpr float GLOW_PEAK = 0.7F;
    static constexpr float PUNCH_DURATION = 0.4F;
    static constexpr float OPEN_DURATION = 0.4F;

    engine::Ref<engine::CanvasGroup> canvasGroup;
    engine::Ref<engine::RectTransform> rectTransform;
    engine::Ref<engine::GameObject> highlighterOutline;
    engine::Ref<engine::Image> outlineImage;
    engine::Ref<engine::Image> contentGlow;
    engine::Ref<engine::GameObject> highlighterGlow;
    engine::Ref<engine::Image> glowImage;

    static void Describe(engine::Schema<ListEntryAnimations>& s);

    void ResetAnimations();
    const engine::Vector2& DefaultSizeDelta() const { return defaultSizeDelta_; }

protected:
    void Awake() override;
    void OnDisable() override;

    // Grows from nothing over 0.4 s on the curve, after `delay` seconds.
    void PlayOpen(const engine::AnimationCurve& curve, float delay);
    void RebuildParentLayout();
    // Flashes the outline to 1 and the glow to 0.7; a contentPeak above 0 flashes the content
    // glow too. The row's scale is punched by `punch`.
    void PlayHighlight(float punch, float contentPeak);

    engine::Tween canvasTween_;
    engine::Tween rectTransformTween_;
    engine::Tween scaleTween_;

private:
    void Flash(engine::Image* image, float peak);
    void KillFlashes();

    engine::Vector2 defaultSizeDelta_;
    std::vector<engine::Tween> flashes_;
};

}  // namespace game
