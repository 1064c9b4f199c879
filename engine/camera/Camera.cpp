/*
 * Converts points between world, view, viewport and screen space, and builds rays and culling
 * planes from the same view. World points pass through ToView and are scaled by HalfExtents; the
 * way back uses FromView. Both steps depend on the transform, the public lens fields and the pixel
 * size, and hold results until one of these inputs changes. Enabled cameras register in a shared
 * list through OnEnable and OnDisable, and Main searches that list.
 */
#include "engine/camera/Camera.h"

#include <algorithm>
#include <bit>
#include <cmath>

#include "engine/camera/Screen.h"
#include "engine/scene/World.h"

namespace engine {
namespace {

constexpr float DegreesToRadians = 3.14159265358979323846f / 180.0f;
// Keeps the projection of a point on the camera's own plane finite.
constexpr float MinimumDepth = 1e-6f;

// Holds plain pointers that it does not own, so a camera has to leave through OnDisable before it
// is destroyed. As a local static, the list is built on first use.
std::vector<Camera*>& EnabledCameras() {
    static std::vector<Camera*> cameras;
    return cameras;
}

// Bitwise, so a signed zero or NaN field of view is never taken for another value.
bool SameBits(float a, float b) {
    return std::bit_cast<std::uint32_t>(a) == std::bit_cast<std::uint32_t>(b);
}

// Keeps the sign, so a point just behind the camera stays behind: -1e-9 becomes -1e-6, while 0
// becomes 1e-6.
float SafeDepth(float depth) {
    if (std::fabs(depth) >= MinimumDepth) {
        return depth;
    }
    return depth < 0.0f ? -MinimumDepth : MinimumDepth;
}

}  // namespace

Camera* Camera::Main() {
    for (Camera* camera : EnabledCameras()) {
        if (camera->gameObject()->CompareTag("MainCamera")) {
            return camera;
        }
    }
    return nullptr;
}

const std::vector<Camera*>& Camera::AllCameras() {
    return EnabledCameras();
}

Camera* Camera::FirstActive(const World& world) {
    for (Camera* camera : world.FindObjectsOfType<Camera>()) {
        if (camera->Enabled()) {
            return camera;
        }
    }
    return nullptr;
}

void Camera::OnEnable() {
    EnabledCameras().push_back(this);
}

void Camera::OnDisable() {
    std::erase(EnabledCameras(), this);
}

int Camera::PixelWidth() const {
    return targetSize_ ? targetSize_->first : Screen::Width();
}
int Camera::PixelHeight() const {
    return targetSize_ ? targetSize_->second : Screen::Height();
}

float Camera::Aspect() const {
    return static_cast<float>(PixelWidth()) / static_cast<float>(PixelHeight());
}

void Camera::SetTargetSize(int width, int height) {
    // At least one pixel each way, since Aspect divides by the height and ScreenToViewportPoint by
    // both.
    targetSize_ = std::make_pair(std::max(1, width), std::max(1, height));
}

Vector2 Camera::HalfExtents() const {
    const int width = PixelWidth();
    const int height = PixelHeight();
    // The lens fields are public and can change without notice, so each input is compared on every
    // call. A new input to the calculation has to join this test and HeldExtents.
    if (heldExtents_ && SameBits(heldExtents_->fieldOfView, fieldOfView) &&
        heldExtents_->orthographic == orthographic &&
        SameBits(heldExtents_->orthographicSize, orthographicSize) &&
        heldExtents_->pixelWidth == width && heldExtents_->pixelHeight == height) {
        return heldExtents_->half;
    }
    // A vertical field of view of 90 degrees gives a half height of tan(45°) = 1 at depth 1; at an
    // aspect of 2 the half width is 2.
    const float halfHeight =
        orthographic ? orthographicSize : std::tan(fieldOfView * 0.5f * DegreesToRadians);
    const Vector2 half{halfHeight * Aspect(), halfHeight};
    heldExtents_ = HeldExtents{fieldOfView, orthographic, orthographicSize, width, height, half};
    return half;
}

Vector3 Camera::ToView(const Vector3& world) const {
    const Transform* pose = transform();
    // The stamp is the world's pose version at the time of capture, and the transform is asked
    // whether its pose has changed since then. Holding the inverse rotation spares working it out
    // for each point.
    if (!heldPose_ || pose->PoseChangedSince(heldPose_->stamp)) {
        heldPose_ = HeldPose{GetWorld().PoseVersion(), pose->Position(),
                             Quaternion::Inverse(pose->Rotation())};
    }
    return heldPose_->inverseRotation * (world - heldPose_->position);
}

Vector3 Camera::FromView(const Vector3& view) const {
    return transform()->Position() + transform()->Rotation() * view;
}

Vector3 Camera::WorldToViewportPoint(const Vector3& world) const {
    const Vector3 view = ToView(world);
    const Vector2 half = HalfExtents();
    // Perspective extents hold at depth 1 and grow with depth. With half extents of 1, a view
    // point (1, 0, 2) lands at x = 0.5 + 0.5 * 1 / 2 = 0.75. The returned z is the true depth, not
    // the adjusted one.
    const float scale = orthographic ? 1.0f : SafeDepth(view.z);
    return {0.5f + 0.5f * view.x / (half.x * scale), 0.5f + 0.5f * view.y / (half.y * scale),
            view.z};
}

Vector3 Camera::ViewportToWorldPoint(const Vector3& viewport) const {
    const Vector2 half = HalfExtents();
    // In perspective a depth of 0 collapses every viewport point onto the camera's position, so
    // callers have to supply a real depth.
    const float scale = orthographic ? 1.0f : viewport.z;
    return FromView({(viewport.x - 0.5f) * 2.0f * half.x * scale,
                     (viewport.y - 0.5f) * 2.0f * half.y * scale, viewport.z});
}

Vector3 Camera::ViewportToScreenPoint(const Vector3& viewport) const {
    return {viewport.x * static_cast<float>(PixelWidth()),
            viewport.y * static_cast<float>(PixelHeight()), viewport.z};
}

Vector3 Camera::ScreenToViewportPoint(const Vector3& screen) const {
    return {screen.x / static_cast<float>(PixelWidth()),
            screen.y / static_cast<float>(PixelHeight()), screen.z};
}

Vector3 Camera::WorldToScreenPoint(const Vector3& world) const {
    return ViewportToScreenPoint(WorldToViewportPoint(world));
}

Vector3 Camera::ScreenToWorldPoint(const Vector3& screen) const {
    return ViewportToWorldPoint(ScreenToViewportPoint(screen));
}

Ray Camera::ViewportPointToRay(const Vector3& viewport) const {
    const Vector3 origin = ViewportToWorldPoint({viewport.x, viewport.y, nearClipPlane});
    // Orthographic rays run parallel, while perspective rays spread from the camera. The latter
    // need a near plane other than 0, or origin and position coincide and no direction is left.
    const Vector3 direction =
        orthographic ? transform()->Forward() : origin - transform()->Position();
    return Ray(origin, direction);
}

Ray Camera::ScreenPointToRay(const Vector3& screen) const {
    return ViewportPointToRay(ScreenToViewportPoint(screen));
}

std::array<Plane, 6> Camera::FrustumPlanes() const {
    const Vector2 half = HalfExtents();
    const Quaternion rotation = transform()->Rotation();
    const Vector3 eye = transform()->Position();
    const Vector3 forward = rotation * Vector3::forward;
    // Takes a normal and a point in view space and turns both into world space; the normal is only
    // rotated, as it has no position.
    const auto side = [&](const Vector3& viewNormal, const Vector3& viewPoint) {
        return Plane::FromNormalAndPoint(rotation * viewNormal, FromView(viewPoint));
    };
    std::array<Plane, 6> planes;
    if (orthographic) {
        planes[0] = side(Vector3::right, {-half.x, 0.0f, 0.0f});
        planes[1] = side(Vector3::left, {half.x, 0.0f, 0.0f});
        planes[2] = side(Vector3::up, {0.0f, -half.y, 0.0f});
        planes[3] = side(Vector3::down, {0.0f, half.y, 0.0f});
    } else {
        // Each side plane holds the eye and one edge of the view at depth 1.
        planes[0] = side(Vector3(1.0f, 0.0f, half.x).Normalized(), Vector3::zero);
        // The right edge at depth 1 is (half.x, 0, 1), and its product with (-1, 0, half.x) is 0,
        // so the edge lies on the plane. The view's centre (0, 0, 1) gives half.x, which is
        // positive and thus inside.
        planes[1] = side(Vector3(-1.0f, 0.0f, half.x).Normalized(), Vector3::zero);
        planes[2] = side(Vector3(0.0f, 1.0f, half.y).Normalized(), Vector3::zero);
        planes[3] = side(Vector3(0.0f, -1.0f, half.y).Normalized(), Vector3::zero);
    }
    planes[4] = Plane::FromNormalAndPoint(forward, eye + forward * nearClipPlane);
    planes[5] = Plane::FromNormalAndPoint(-forward, eye + forward * farClipPlane);
    return planes;
}

bool Camera::TestPlanesAABB(const std::array<Plane, 6>& planes, const Bounds& bounds) {
    const Vector3 center = bounds.Center();
    const Vector3 extents = bounds.Extents();
    for (const Plane& plane : planes) {
        // The box's half size measured along the plane's normal. For normal (1, 0, 0) and extents
        // (2, 1, 1) it is 2: a centre at distance -1.5 still touches the inner side, one at -3
        // does not. A box outside the volume near a corner can pass, as each plane is tested
        // alone.
        const float reach = std::fabs(plane.normal.x) * extents.x +
                            std::fabs(plane.normal.y) * extents.y +
                            std::fabs(plane.normal.z) * extents.z;
        if (plane.SignedDistance(center) + reach < 0.0f) {
            return false;
        }
    }
    return true;
}

}  // namespace engine
