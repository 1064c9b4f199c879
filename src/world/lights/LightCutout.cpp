/*
 * Keeps a soft-masked UI shape over a target in the world and animates its alpha and scale.
 * SetTarget places and activates it, and each Process call places it again through FollowTarget.
 * Alpha and scale have one tween handle each, and a new animation kills the old tween on its
 * handle first, so two never write the same value. A missing mask or image is logged once and the
 * work that needs it is skipped.
 */
#include "world/lights/LightCutout.h"

#include <memory>

#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/schema/ValueTypeSchemas.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/SoftMask.h"
#include "foundation/contracts/ui/UIManagerProvider.h"

namespace game {

void LightCutout::Describe(engine::Schema<LightCutout>& s) {
    s.Field("maskingShape", &LightCutout::maskingShape);
    s.Field("image", &LightCutout::image);
}

void LightCutout::InjectFrom(engine::IInstantiator& instantiator) {
    instantiator.InjectMethod(*this, &LightCutout::Construct);
}

// An unset mask is looked up on the same object and stored, so later calls skip the search. If
// none is found the search repeats on each call, but the error does not.
engine::SoftMask* LightCutout::MaskingShape() {
    if (!maskingShape) {
        maskingShape = GetComponent<engine::SoftMask>();
        if (!maskingShape) {
            ReportMissing(missingShapeLogged_, "masking shape");
        }
    }
    return maskingShape.Get();
}

engine::Image* LightCutout::Image() {
    if (!image) {
        image = GetComponent<engine::Image>();
        if (!image) {
            ReportMissing(missingImageLogged_, "image");
        }
    }
    return image.Get();
}

// The flag is the caller's own member, passed by reference, so the mask and the image are each
// reported once.
void LightCutout::ReportMissing(bool& logged, const char* part) {
    if (!logged) {
        logged = true;
        engine::log::Error("[LightCutout] " + gameObject()->Name() + " has no " + part +
                           "; what it would show is skipped");
    }
}

void LightCutout::SetTarget(engine::Transform& target) {
    target_ = &target;
    // Placed before it is activated, so it does not first appear where it last stood.
    FollowTarget();
    if (auto* parent = dynamic_cast<engine::RectTransform*>(transform()->Parent())) {
        engine::LayoutRebuilder::ForceRebuildLayoutImmediate(*parent);
    }
    gameObject()->SetActive(true);
}

void LightCutout::SetImage(const std::string& sprite) {
    if (engine::Image* shown = Image()) {
        // An empty name removes the sprite instead of building one without a name.
        shown->SetSprite(sprite.empty() ? nullptr
                                        : std::make_shared<const engine::Sprite>(
                                              engine::Sprite{sprite, {}, 100.0F}));
    }
}

void LightCutout::SetAlpha(float value) {
    if (engine::SoftMask* shape = MaskingShape()) {
        shape->SetAlpha(value);
    }
}

float LightCutout::Alpha() const {
    // A const method cannot store what it finds, so this repeats the lookup of MaskingShape
    // without caching or logging. Without a mask the alpha reads 0.
    const engine::SoftMask* shape =
        maskingShape ? maskingShape.Get() : GetComponent<engine::SoftMask>();
    return shape != nullptr ? shape->Alpha() : 0.0F;
}

void LightCutout::SetRadius(float value) {
    // The radius is a scale factor, not a length: 2 doubles the shape's unscaled size on every
    // axis.
    transform()->SetLocalScale({value, value, value});
}

void LightCutout::SetSoftness(float value) {
    if (engine::SoftMask* shape = MaskingShape()) {
        shape->SetSoftness(0.0F, value);
    }
}

void LightCutout::SetOrthographic(bool value) {
    if (auto* rect = dynamic_cast<engine::RectTransform*>(transform())) {
        // The orthographic shape is a square with the default width on both sides; otherwise the
        // default size is used as it is.
        rect->SetSizeDelta(value ? engine::Vector2{kDefaultSize.x, kDefaultSize.x} : kDefaultSize);
    }
}

void LightCutout::Disable(float duration) {
    // Both tweens end first, or a running DoAlpha or DoScale would go on changing the shape during
    // the fade.
    alphaTween_.Kill(true);
    scaleTween_.Kill(true);
    engine::SoftMask* shape = MaskingShape();
    // With no mask there is nothing to fade, so the object is switched off at once and the
    // duration is ignored.
    if (shape == nullptr) {
        gameObject()->SetActive(false);
        return;
    }
    // The tween reads and writes through a checked reference, since the mask may be destroyed
    // during the fade. It begins from the alpha the mask has, so a shape at 0.4 fades from 0.4 to
    // 0 without a jump, and the object is deactivated only on completion.
    engine::Ref<engine::SoftMask> fading = shape;
    alphaTween_ = engine::TweenManager::Current()
                      .To<float>([fading] { return fading ? fading->Alpha() : 0.0F; },
                                 [fading](const float& value) {
                                     if (fading) {
                                         fading->SetAlpha(value);
                                     }
                                 },
                                 0.0F, duration)
                      .SetTarget(*this)
                      .SetEase(engine::Ease::Linear)
                      .OnComplete([this] { gameObject()->SetActive(false); });
}

void LightCutout::DoAlpha(float start, float end, const AnimationArgs& args, bool loop) {
    alphaTween_.Kill(true);
    // The start value is applied right away, so the old alpha does not show until the tween's
    // first update. The kill has to come before it, or the old tween could overwrite it.
    SetAlpha(start);
    engine::Ref<engine::SoftMask> shape = MaskingShape();
    alphaTween_ = engine::TweenManager::Current()
                      .To<float>([start] { return start; },
                                 [shape](const float& value) {
                                     if (shape) {
                                         shape->SetAlpha(value);
                                     }
                                 },
                                 end, args.time)
                      .SetTarget(*this)
                      .SetEase(args.curve)
                      .SetLoops(loop ? -1 : 1);
}

// Works like DoAlpha but on its own handle, so a scale and an alpha animation can run side by
// side.
void LightCutout::DoScale(float start, float end, const AnimationArgs& args, bool loop) {
    scaleTween_.Kill(true);
    SetRadius(start);
    scaleTween_ = engine::TweenManager::Current()
                      .To<float>([start] { return start; },
                                 [this](const float& value) { SetRadius(value); }, end, args.time)
                      .SetTarget(*this)
                      .SetEase(args.curve)
                      .SetLoops(loop ? -1 : 1);
}

void LightCutout::FollowTarget() {
    engine::Transform* target = target_.Get();
    // Without a target, or once it is destroyed, the shape stays where it is.
    if (target == nullptr) {
        return;
    }
    IUIManager* ui = uiManagerProvider_ != nullptr ? uiManagerProvider_->UIManager : nullptr;
    if (ui == nullptr) {
        // Without a UI manager the world position cannot be converted, so the shape is taken away
        // rather than left in a wrong place.
        Disable(0.0F);
        return;
    }
    engine::Vector3 position = ui->ConvertWorldToUISpace(target->Position()).uiPosition;
    // Only x and y come from the converted point; z is taken from the shape's present position.
    // The offset is added after the conversion, so it is measured in UI space and not in world
    // units.
    position.z = transform()->Position().z;
    transform()->SetPosition(position + offset_);
}

void LightCutout::Process(float deltaTime) {
    (void)deltaTime;
    // The elapsed time plays no part: the shape moves straight to the target's place on each call,
    // with no smoothing.
    FollowTarget();
}

}  // namespace game
