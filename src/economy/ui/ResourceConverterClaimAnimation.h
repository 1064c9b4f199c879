#pragma once

#include <vector>

#include "engine/math/AnimationCurve.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/schema/Schema.h"
#include "engine/tween/Tween.h"

namespace engine {
class Image;
class RectTransform;
}  // namespace engine

namespace game {

// The resource converter widget's expand when its batch starts or becomes claimable: the panel
// widens, its highlight fades out, the timer, the button's text and the info pop in after a
// wait. Closing reverses it quickly.
class ResourceConverterClaimAnimation final : public engine::Component {
public:
    static constexpr float CLOSE_DURATION = 0.125F;
    static constexpr float NARROW_DURATION = 0.25F;

    int popupOpenedWidth = 0;
    int popupClosedWidth = 0;
    engine::AnimationCurve claimButtonOpenCurve = engine::AnimationCurve::EaseInOut(0, 0, 1, 1);
    engine::AnimationCurve widgetExpandOpenCurve = engine::AnimationCurve::EaseInOut(0, 0, 1, 1);
    float claimButtonOpenDelay = 0.0F;
    float claimButtonOpenDuration = 0.0F;
    float widgetExpandOpenDuration = 0.0F;
    engine::Ref<engine::RectTransform> upgradeInfo;
    engine::Ref<engine::RectTransform> infoRect;
    engine::Ref<engine::RectTransform> timerRectTransform;
    engine::Ref<engine::RectTransform> actionBtnTextRectTransform;
    engine::Ref<engine::Image> highlightImage;

    static void Describe(engine::Schema<ResourceConverterClaimAnimation>& s);

    void Open();
    void Close();

private:
    void KillTweens();
    void SetWidth(float width);
    engine::Tween Widen(float width, float duration);

    std::vector<engine::Tween> tweens_;
};

}  // namespace game
