#pragma once

#include <memory>

#include "engine/math/Vector3.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/schema/References.h"
#include "engine/schema/Schema.h"
#include "ui/core/IButtonAnimation.h"

namespace engine {
class CanvasGroup;
class Image;
class RectTransform;
struct Sprite;
}  // namespace engine

namespace game {

// A quick press and release scale (each stops the other without completing it), on unscaled
// time and without sound; not interactable swaps the image to its own sprite.
class UIButtonAnimation : public engine::Component, public IButtonAnimation {
public:
    engine::Ref<engine::Image> image;  // set in the template
    engine::AssetRef<engine::Sprite> defaultSprite;
    engine::AssetRef<engine::Sprite> nonInteractableSprite;
    float scaleDownDuration = 0.06f;
    float scaleUpDuration = 0.06f;
    float scaleFactor = 0.9f;

    static void Describe(engine::Schema<UIButtonAnimation>& s);

    void Init(Button& button) override;
    void PressAnimation(Callback callback) override;
    void ReleaseAnimation(Callback callback) override;
    void SetInteractable(bool interactable) override;

private:
    void ScaleTo(const engine::Vector3& scale, float duration, Callback callback);

    engine::Vector3 originalScale_ = engine::Vector3::one;
    engine::RectTransform* rectTransform_ = nullptr;
    engine::CanvasGroup* canvasGroup_ = nullptr;
};

// Shows one sprite when interactable and another when not; no press or release look, so the
// button raises neither OnImpressed nor OnRelease (its clicks still work).
class SpriteSwitchButton : public engine::Component, public IButtonAnimation {
public:
    std::shared_ptr<const engine::Sprite> enabledSprite;  // set in the template
    std::shared_ptr<const engine::Sprite> disabledSprite;

    void Init(Button& button) override;
    void PressAnimation(Callback) override {}
    void ReleaseAnimation(Callback) override {}
    void SetInteractable(bool interactable) override;

private:
    engine::Ref<Button> button_;
};

}  // namespace game
