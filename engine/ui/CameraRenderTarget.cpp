/*
 * Gives a camera the pixel size of a texture while the binding lives; an empty camera reference
 * marks the unbound state, in which Render counts nothing.
 */
#include "engine/ui/CameraRenderTarget.h"

#include "engine/core/Log.h"

namespace engine {

CameraRenderTarget::CameraRenderTarget(Camera& camera, std::shared_ptr<RenderTexture> texture)
    : camera_(&camera), texture_(std::move(texture)) {
    if (!texture_) {
        log::Error("CameraRenderTarget: no texture was given; the camera keeps the screen");
        // With the reference empty, the destructor's Unbind leaves the camera's target size as it
        // found it.
        camera_ = nullptr;
        return;
    }
    if (!texture_->IsCreated()) {
        texture_->Create();
    }
    camera.SetTargetSize(texture_->Width(), texture_->Height());
}

CameraRenderTarget::~CameraRenderTarget() {
    Unbind();
}

bool CameraRenderTarget::Render() {
    if (!camera_.Alive()) {
        log::Error("CameraRenderTarget: the camera is no longer bound; nothing was rendered");
        return false;
    }
    ++renderCount_;
    return true;
}

void CameraRenderTarget::Unbind() {
    if (Camera* camera = camera_.Get()) {
        camera->ClearTargetSize();
    }
    // Makes a second Unbind, such as the destructor's, do nothing.
    camera_ = nullptr;
}

}  // namespace engine
