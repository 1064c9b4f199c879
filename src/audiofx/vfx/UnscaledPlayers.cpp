/*
 * Starts two kinds of component when they are enabled. The first looks up its animation player in
 * Awake and plays its clip in OnEnable. The second builds a render texture, hands it to the raw
 * image on its object and ties the camera to it until it is disabled.
 */
#include "audiofx/vfx/UnscaledPlayers.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/ui/RawImage.h"

namespace game {

void PlayAnimationOnEnableUnscaledTime::Describe(
    engine::Schema<PlayAnimationOnEnableUnscaledTime>& s) {
    s.Field("animationClip", &PlayAnimationOnEnableUnscaledTime::animationClip);
}

void PlayAnimationOnEnableUnscaledTime::Awake() {
    player_ = GetComponent<engine::AnimationPlayer>();
    if (engine::AnimationPlayer* player = player_.Get()) {
        player->updateMode = engine::AnimationUpdateMode::Unscaled;
    } else {
        engine::log::Error("[PlayAnimationOnEnableUnscaledTime] " + Name() +
                           " has no animation player; it plays nothing");
    }
}

void PlayAnimationOnEnableUnscaledTime::OnEnable() {
    if (engine::AnimationPlayer* player = player_.Get()) {
        player->Play(animationClip);
    }
}

void RenderTextureSetter::Describe(engine::Schema<RenderTextureSetter>& s) {
    s.Field("renderingCamera", &RenderTextureSetter::renderingCamera);
    s.Field("textureWidth", &RenderTextureSetter::textureWidth);
    s.Field("textureHeight", &RenderTextureSetter::textureHeight);
}

// The texture is built anew on each enable, so a changed size takes effect then; the defaults give
// the name "CustomRenderTexture 2000x2000". Image and camera are handled separately, and lacking
// one does not stop the other.
void RenderTextureSetter::OnEnable() {
    renderTexture_ = std::make_shared<engine::RenderTexture>(
        "CustomRenderTexture " + std::to_string(textureWidth) + "x" + std::to_string(textureHeight),
        textureWidth, textureHeight);
    renderTexture_->Create();
    if (auto* image = GetComponent<engine::RawImage>()) {
        image->SetRenderTexture(renderTexture_);
        image->SetColor(engine::Color::white);
    }
    if (engine::Camera* camera = renderingCamera.Get()) {
        target_ = std::make_unique<engine::CameraRenderTarget>(*camera, renderTexture_);
    }
}

void RenderTextureSetter::OnDisable() {
    // Goes before Release, so the object tying the camera to the texture is gone first.
    target_.reset();
    if (renderTexture_ != nullptr) {
        renderTexture_->Release();
    }
}

}  // namespace game
