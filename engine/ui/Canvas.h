#pragma once

#include "engine/math/Vector2.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace engine {

class Camera;
class RectTransform;
class World;

enum class RenderMode { ScreenSpaceOverlay, ScreenSpaceCamera, WorldSpace };

// The root of a drawn UI tree, on an object with a RectTransform. A root canvas in a screen
// mode covers the screen: its rectangle is the pixel size divided by the scale factor, placed
// at the screen's pixels (overlay) or planeDistance in front of its camera, scaled to fill
// that camera's view. A world-space canvas is placed like any transform.
class Canvas : public Component {
public:
    ~Canvas() override;

    float planeDistance = 100.0f;
    // Nested canvases draw with their root's order unless overrideSorting.
    bool overrideSorting = false;
    int sortingOrder = 0;

    RenderMode GetRenderMode() const { return renderMode_; }
    void SetRenderMode(RenderMode mode);
    Camera* WorldCamera() const { return worldCamera_.Get(); }
    void SetWorldCamera(Camera* camera);
    float ScaleFactor() const { return scaleFactor_; }
    // Values of 0 or less are refused with an error.
    void SetScaleFactor(float factor);

    bool IsRootCanvas() const;
    Canvas* RootCanvas();
    // The camera pointer events on this canvas are seen through: none for overlay (screen
    // pixels are world units), the world camera for camera mode (none if unset), the world
    // camera or else the main camera for world space.
    Camera* EventCamera() const;
    // The pixels this canvas covers: its camera's in camera mode, else the screen's.
    Vector2 PixelSize() const;
    // The order pointer hits and drawing use: overlay canvases above the others, then
    // sortingOrder (the root's unless overrideSorting).
    int SortLayerRank() const;
    int EffectiveSortingOrder() const;

    // Lays a root screen-space canvas over the current screen or camera; does nothing for
    // world space and nested canvases. Hit tests and layout rebuilds call it first.
    void Refresh();

    // The canvas on the transform's object or its nearest parent, or nullptr.
    static Canvas* NearestCanvas(const Component& component);
    // Refreshes the root canvases on the world's active objects in loaded scenes.
    static void RefreshRoots(const World& world);

protected:
    void Awake() override;
    void OnEnable() override;

private:
    RectTransform* Rect() const;

    RenderMode renderMode_ = RenderMode::ScreenSpaceOverlay;
    Ref<Camera> worldCamera_;
    float scaleFactor_ = 1.0f;
};

}  // namespace engine
