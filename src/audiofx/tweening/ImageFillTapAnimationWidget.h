#pragma once

#include "audiofx/tweening/BaseTapAnimationWidget.h"
#include "engine/animation/ClipTransition.h"
#include "engine/scene/Ref.h"

namespace engine {
class AnimationPlayer;
class Image;
}  // namespace engine

namespace game {

// Progress as an image's fill. Closes its dialog when the unlock clip ends; a template without
// that clip leaves the dialog open.
class ImageFillTapAnimationWidget : public BaseTapAnimationWidget {
public:
    engine::Ref<engine::Image> progressImage;  // set in the template
    engine::Ref<engine::AnimationPlayer> animationPlayer;
    engine::ClipTransition visualOpen;
    engine::ClipTransition visualTap;
    engine::ClipTransition visualUnlock;

    static void Describe(engine::Schema<ImageFillTapAnimationWidget>& s);

    void Setup() override;

protected:
    void Update() override;
    void ProcessTap() override;
    void EndTapAnimation() override;
};

}  // namespace game
