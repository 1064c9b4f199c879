#pragma once

#include "engine/animation/AnimationPlayer.h"
#include "engine/animation/ClipTransition.h"
#include "engine/camera/Camera.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/schema/Schema.h"
#include "engine/ui/CameraRenderTarget.h"

namespace game {

// Plays its clip each time it is enabled, on unscaled time, so it runs on in a paused game.
class PlayAnimationOnEnableUnscaledTime : public engine::Component {
public:
    engine::ClipTransition animationClip;

    static void Describe(engine::Schema<PlayAnimationOnEnableUnscaledTime>& s);

protected:
    void Awake() override;
    void OnEnable() override;

private:
    engine::Ref<engine::AnimationPlayer> player_;
};

// While enabled, shows what `renderingCamera` sees in its raw image through a new render
// texture, released when disabled.
class RenderTextureSetter : public engine::Component {
public:
    engine::Ref<engine::Camera> renderingCamera;
    int textureWidth = 2000;
    int textureHeight = 2000;

    static void Describe(engine::Schema<RenderTextureSetter>& s);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    std::shared_ptr<engine::RenderTexture> renderTexture_;
    std::unique_ptr<engine::CameraRenderTarget> target_;
};

}  // namespace game
