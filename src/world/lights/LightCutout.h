#pragma once

#include "assets/pools/IPoolable.h"
#include "engine/di/Injectable.h"
#include "engine/di/Instantiator.h"
#include "engine/math/Vector2.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/schema/Schema.h"
#include "engine/tween/Tween.h"
#include "foundation/contracts/world/ILightCutout.h"
#include "foundation/utils/AnimationArgs.h"

namespace engine {
class Image;
class SoftMask;
}  // namespace engine

namespace game {

class UIManagerProvider;

// A pooled hole of the darkness dialog: its soft mask's alpha is the light, its scale the
// radius. It follows its target on screen each frame the light service moves it.
class LightCutout final : public engine::Component,
                          public engine::IInjectable,
                          public IPoolable,
                          public ILightCutout {
public:
    static constexpr engine::Vector2 kDefaultSize{117.66F, 88.19F};

    // Set in the template; the shape and image are found on the object when left unset.
    engine::Ref<engine::SoftMask> maskingShape;
    engine::Ref<engine::Image> image;

    static void Describe(engine::Schema<LightCutout>& s);

    void InjectFrom(engine::IInstantiator& instantiator) override;
    void Construct(UIManagerProvider& uiManagerProvider) {
        uiManagerProvider_ = &uiManagerProvider;
    }

    void SetTarget(engine::Transform& target) override;
    void SetImage(const std::string& sprite) override;
    void SetAlpha(float value) override;
    float Alpha() const override;
    void SetRadius(float value) override;
    void SetSoftness(float value) override;
    void SetOffset(const engine::Vector3& offset) override { offset_ = offset; }
    void SetOrthographic(bool value) override;
    void Disable(float duration) override;
    engine::GameObject& CutoutObject() const override { return *gameObject(); }

    // Eased tweens of the alpha and the radius from `start` to `end`; looping ones restart
    // from `start` for ever.
    void DoAlpha(float start, float end, const AnimationArgs& args, bool loop);
    void DoScale(float start, float end, const AnimationArgs& args, bool loop);
    // Moves the hole over its target; without a UI manager it goes out at once.
    void FollowTarget();
    void Process(float deltaTime);

    engine::SoftMask* MaskingShape();
    engine::Image* Image();

protected:
    // Only its alpha and scale tweens ever run, so a cutout reused for every shot holds two.
    void OnDestroy() override {
        alphaTween_.Kill();
        scaleTween_.Kill();
    }

private:
    void ReportMissing(bool& logged, const char* part);

    engine::Vector3 offset_;
    engine::Ref<engine::Transform> target_;
    engine::Tween alphaTween_;
    engine::Tween scaleTween_;
    UIManagerProvider* uiManagerProvider_ = nullptr;
    bool missingShapeLogged_ = false;
    bool missingImageLogged_ = false;
};

}  // namespace game
