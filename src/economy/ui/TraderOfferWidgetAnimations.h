#pragma once

#include <functional>
#include <vector>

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

class TraderDialog;

// A trade row's vanishing after its claim and its highlight when the list focuses it; the
// trader dialog's curves and durations drive both, in real time.
class TraderOfferWidgetAnimations final : public engine::Component {
public:
    engine::Ref<engine::CanvasGroup> canvasGroup;
    engine::Ref<engine::RectTransform> rectTransform;
    engine::Ref<engine::GameObject> highlighterOutline;
    engine::Ref<engine::Image> outlineImage;
    engine::Ref<engine::Image> contentGlow;
    engine::Ref<engine::GameObject> highlighterGlow;
    engine::Ref<engine::Image> glowImage;

    static void Describe(engine::Schema<TraderOfferWidgetAnimations>& s);

    void ResetAnimations();
    void PlayDisappearAnimation(TraderDialog& dialog, std::function<void()> done);
    void PlayHighlightAnimation();

protected:
    void Awake() override;
    void OnDisable() override;

private:
    void Flash(engine::Image* image, float peak);
    void KillFlashes();

    engine::Vector2 defaultSizeDelta_;
    engine::Tween canvasTween_;
    engine::Tween rectTransformTween_;
    engine::Tween scaleTween_;
    std::vector<engine::Tween> flashes_;
};

}  // namespace game
