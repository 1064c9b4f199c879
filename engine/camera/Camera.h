#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

#include "engine/camera/Plane.h"
#include "engine/math/Bounds.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Ray.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/scene/Component.h"

namespace engine {

class World;

enum class CameraClearFlags { Skybox, SolidColor, Depth, Nothing };

// A view into the world. It looks along its transform's forward (+z), x right, y up; the
// transform's scale is ignored. Screen points are pixels from the bottom-left corner of the
// camera's pixel rectangle, with z the depth in front of the camera (negative behind it).
// The pixel size is the screen's unless a target size (a render texture) is set.
class Camera : public Component {
public:
    float fieldOfView = 60.0f;  // vertical, degrees
    bool orthographic = false;
    float orthographicSize = 5.0f;  // half the view height in world units
    float nearClipPlane = 0.3f;
    float farClipPlane = 1000.0f;
    CameraClearFlags clearFlags = CameraClearFlags::Skybox;
    float depth = 0.0f;

    // The enabled camera tagged "MainCamera" that was enabled first, or nullptr.
    static Camera* Main();
    // Enabled cameras on active objects, in the order they were enabled.
    static const std::vector<Camera*>& AllCameras();
    // The first enabled camera on an active object in the world's loaded scenes, in scene
    // order; nullptr when there is none.
    static Camera* FirstActive(const World& world);

    int PixelWidth() const;
    int PixelHeight() const;
    float Aspect() const;
    void SetTargetSize(int width, int height);
    void ClearTargetSize() { targetSize_.reset(); }

    Vector3 WorldToViewportPoint(const Vector3& world) const;
    Vector3 WorldToScreenPoint(const Vector3& world) const;
    // (x, y) viewport or screen point, z the depth in front of the camera.
    Vector3 ViewportToWorldPoint(const Vector3& viewport) const;
    Vector3 ScreenToWorldPoint(const Vector3& screen) const;
    Vector3 ScreenToViewportPoint(const Vector3& screen) const;
    Vector3 ViewportToScreenPoint(const Vector3& viewport) const;
    // From the near plane through the point (perspective: away from the camera's position).
    Ray ViewportPointToRay(const Vector3& viewport) const;
    Ray ScreenPointToRay(const Vector3& screen) const;

    // Left, right, bottom, top, near, far; normals point into the view volume.
    std::array<Plane, 6> FrustumPlanes() const;
    // False only when the box lies wholly outside one of the planes.
    static bool TestPlanesAABB(const std::array<Plane, 6>& planes, const Bounds& bounds);
    bool IsVisible(const Bounds& bounds) const { return TestPlanesAABB(FrustumPlanes(), bounds); }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    // Half extents of the view at depth 1 (perspective) or in world units (orthographic).
    Vector2 HalfExtents() const;
    Vector3 ToView(const Vector3& world) const;
    Vector3 FromView(const Vector3& view) const;

    std::optional<std::pair<int, int>> targetSize_;

    // What the view depends on, kept while its inputs stay the same: many points are projected
    // each frame through a camera that seldom changes.
    struct HeldPose {
        std::uint64_t stamp = 0;
        Vector3 position;
        Quaternion inverseRotation;
    };
    struct HeldExtents {
        float fieldOfView = 0.0f;
        bool orthographic = false;
        float orthographicSize = 0.0f;
        int pixelWidth = 0;
        int pixelHeight = 0;
        Vector2 half;
    };
    mutable std::optional<HeldPose> heldPose_;
    mutable std::optional<HeldExtents> heldExtents_;
};

}  // namespace engine
