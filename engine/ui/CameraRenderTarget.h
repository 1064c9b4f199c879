#pragma once

#include <memory>

#include "engine/camera/Camera.h"
#include "engine/render/RenderTexture.h"
#include "engine/scene/Ref.h"

namespace engine {

// A camera drawing into an off-screen texture instead of the screen, for pictures a raw image
// shows (a map) or a capture. Headless nothing is drawn: while bound, the camera's pixel size
// is the texture's (created if it was not), and each Render is counted. Unbinding, or
// destroying the binding, gives the camera back to the screen; a destroyed camera is skipped.
class CameraRenderTarget {
public:
    CameraRenderTarget(Camera& camera, std::shared_ptr<RenderTexture> texture);
    ~CameraRenderTarget();
    CameraRenderTarget(const CameraRenderTarget&) = delete;
    CameraRenderTarget& operator=(const CameraRenderTarget&) = delete;

    const std::shared_ptr<RenderTexture>& GetTexture() const { return texture_; }
    bool Bound() const { return camera_.Alive(); }
    // One frame of the camera into the texture; false (logged) when it is no longer bound.
    bool Render();
    int RenderCount() const { return renderCount_; }
    void Unbind();

private:
    Ref<Camera> camera_;
    std::shared_ptr<RenderTexture> texture_;
    int renderCount_ = 0;
};

}  // namespace engine
