/*
 * Takes a square top-down picture of the current location. TakeScreenshot asks the map for the
 * location's bounds, AimAt stores the box and poses the camera, and the screenshot service then
 * renders it. Construct must have supplied the map and the service first, or the call logs an
 * error and returns null.
 */
#include "world/services/ScreenshotMaker.h"

#include <algorithm>

#include "engine/camera/Camera.h"
#include "engine/core/Log.h"
#include "engine/di/Instantiator.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Renderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/scene/World.h"
#include "foundation/contracts/world/IMap.h"
#include "ui/IScreenshotService.h"
#include "world/destructibles/ResourceBehaviour.h"

namespace game {

ScreenshotMaker::~ScreenshotMaker() = default;

void ScreenshotMaker::Describe(engine::Schema<ScreenshotMaker>& s) {
    s.Field("camera", &ScreenshotMaker::camera);
}

void ScreenshotMaker::InjectFrom(engine::IInstantiator& instantiator) {
    instantiator.InjectMethod(*this, &ScreenshotMaker::Construct);
}

void ScreenshotMaker::Construct(IScreenshotService& screenshotService, IMap& map) {
    screenshotService_ = &screenshotService;
    map_ = &map;
}

std::shared_ptr<engine::RenderTexture> ScreenshotMaker::TakeScreenshot() {
    engine::Camera* shot = camera.Get();
    if (shot == nullptr || screenshotService_ == nullptr || map_ == nullptr) {
        engine::log::Error("[ScreenshotMaker] " + gameObject()->Name() +
                           " has no camera or services: no map picture");
        return nullptr;
    }
    AimAt(map_->GetCurrentLocationBounds());
    return screenshotService_->TakeScreenshot(*shot, screenshotResolution, screenshotResolution);
}

void ScreenshotMaker::AimAt(const engine::Bounds& bounds) {
    // Stored before the camera is checked, so GetMapBounds reports the new box even when there is
    // no camera to aim.
    mapBounds_ = bounds == engine::Bounds() ? FullBounds() : bounds;
    engine::Camera* shot = camera.Get();
    if (shot == nullptr) {
        return;
    }
    engine::Transform& pose = *shot->transform();
    const engine::Vector3 centre = mapBounds_.Center();
    pose.SetPosition({centre.x, pose.Position().y, centre.z});
    shot->orthographic = true;
    // The picture is square, so the larger half side fits both axes: extents of 40 by 25 give 40,
    // a view of 80 by 80.
    shot->orthographicSize = std::max(mapBounds_.Extents().z, mapBounds_.Extents().x);
}

const engine::Bounds& ScreenshotMaker::FullBounds() {
    // Resources that appear or vanish after the first call no longer change the box.
    if (fullBoundsCached_) {
        return fullBounds_;
    }
    // The box grows from a point at the origin, so the origin stays inside it wherever the
    // resources stand.
    fullBounds_ = engine::Bounds();
    for (ResourceBehaviour* resource : GetWorld().FindObjectsOfType<ResourceBehaviour>()) {
        if (const engine::Renderer* renderer =
                resource->gameObject()->GetComponentInChildren<engine::Renderer>()) {
            fullBounds_.Encapsulate(renderer->WorldBounds());
        }
    }
    // Padding is added before the box is marked as cached, so it is applied once and not on each
    // call.
    fullBounds_.Expand(padding);
    fullBoundsCached_ = true;
    return fullBounds_;
}

}  // namespace game
