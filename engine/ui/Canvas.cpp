/*
 * Sizes and places root canvases so that they cover the screen or fill a camera's view, and
 * answers which camera and sorting order apply to a canvas. The setters, enabling and RefreshRoots
 * all lead to Refresh, which rewrites the RectTransform from the current pixel size and scale
 * factor. Canvases enter a shared list in Awake and leave it in the destructor; RefreshRoots walks
 * that list. Nested canvases take their event camera and layer rank from the topmost canvas.
 */
#include "engine/ui/Canvas.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "engine/camera/Camera.h"
#include "engine/camera/Screen.h"
#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/PoseIfChanged.h"
#include "engine/scene/World.h"
#include "engine/ui/RectTransform.h"

namespace engine {
namespace {
constexpr float DegreesToRadians = 3.14159265358979323846f / 180.0f;

// Every canvas from its first activation until it is freed, so the per-frame refresh walks
// no scene tree.
std::vector<Canvas*>& LiveCanvases() {
    static std::vector<Canvas*> canvases;
    return canvases;
}
}  // namespace

void Canvas::SetRenderMode(RenderMode mode) {
    renderMode_ = mode;
    Refresh();
}

void Canvas::SetWorldCamera(Camera* camera) {
    worldCamera_ = camera;
    Refresh();
}

void Canvas::SetScaleFactor(float factor) {
    // Written as a negation so that NaN, which fails every ordered comparison, is refused too;
    // Refresh divides by this factor.
    if (!(factor > 0.0f)) {
        log::Error("Canvas '" + Name() + "': refused scale factor " + std::to_string(factor));
        return;
    }
    scaleFactor_ = factor;
    Refresh();
}

bool Canvas::IsRootCanvas() const {
    const Transform* parent = transform()->Parent();
    return parent == nullptr || parent->GetComponentInParent<Canvas>(true) == nullptr;
}

Canvas* Canvas::RootCanvas() {
    Canvas* root = this;
    // Does not stop at the first canvas found: the last one met on the way up is the topmost.
    for (Transform* t = transform()->Parent(); t != nullptr; t = t->Parent()) {
        if (auto* canvas = t->gameObject()->GetComponent<Canvas>()) {
            root = canvas;
        }
    }
    return root;
}

Camera* Canvas::EventCamera() const {
    const Canvas* root = const_cast<Canvas*>(this)->RootCanvas();
    switch (root->renderMode_) {
        case RenderMode::ScreenSpaceOverlay:
            return nullptr;
        case RenderMode::ScreenSpaceCamera:
            return root->worldCamera_.Get();
        case RenderMode::WorldSpace:
            return root->worldCamera_ ? root->worldCamera_.Get() : Camera::Main();
    }
    return nullptr;
}

Vector2 Canvas::PixelSize() const {
    // Without a live camera, camera mode falls back to the screen size, just as Refresh falls back
    // to the overlay layout.
    if (renderMode_ == RenderMode::ScreenSpaceCamera && worldCamera_) {
        return {static_cast<float>(worldCamera_->PixelWidth()),
                static_cast<float>(worldCamera_->PixelHeight())};
    }
    return {static_cast<float>(Screen::Width()), static_cast<float>(Screen::Height())};
}

int Canvas::SortLayerRank() const {
    return const_cast<Canvas*>(this)->RootCanvas()->renderMode_ == RenderMode::ScreenSpaceOverlay
               ? 1
               : 0;
}

int Canvas::EffectiveSortingOrder() const {
    if (overrideSorting || IsRootCanvas()) {
        return sortingOrder;
    }
    return const_cast<Canvas*>(this)->RootCanvas()->sortingOrder;
}

RectTransform* Canvas::Rect() const {
    return dynamic_cast<RectTransform*>(transform());
}

void Canvas::Refresh() {
    RectTransform* rect = Rect();
    if (rect == nullptr || !IsRootCanvas() || renderMode_ == RenderMode::WorldSpace) {
        return;
    }
    const Vector2 pixels = PixelSize();
    rect->SetAnchors(Vector2::zero, Vector2::zero);
    rect->SetPivot({0.5f, 0.5f});
    rect->SetSizeDelta(pixels / scaleFactor_);
    // Refreshed every frame, mostly to the pose it holds: setting that again would mark the
    // whole interface moved each frame.
    Camera* camera = renderMode_ == RenderMode::ScreenSpaceCamera ? worldCamera_.Get() : nullptr;
    if (camera == nullptr) {
        // Here one world unit is one pixel. At 1920x1080 with factor 2 the rectangle is 960x540,
        // scaled by 2 and centred at (960, 540).
        TurnIfTurned(*rect, Quaternion::identity);
        ScaleIfScaled(*rect, Vector3(scaleFactor_, scaleFactor_, scaleFactor_));
        PlaceIfMoved(*rect, Vector3(pixels * 0.5f));
        return;
    }
    // Height of the view in world units: twice the half-height for an orthographic camera, else
    // what the field of view spans at planeDistance.
    const float viewHeight =
        camera->orthographic
            ? 2.0f * camera->orthographicSize
            : 2.0f * planeDistance * std::tan(camera->fieldOfView * 0.5f * DegreesToRadians);
    // The rectangle is pixels.y / scaleFactor_ high, so this scale makes it exactly viewHeight.
    // With orthographicSize 5, 1000 pixels and factor 2, the scale is 10 / 1000 * 2 = 0.02 and the
    // height 500 * 0.02 = 10.
    const float scale = viewHeight / pixels.y * scaleFactor_;
    const Transform& eye = *camera->transform();
    TurnIfTurned(*rect, eye.Rotation());
    ScaleIfScaled(*rect, Vector3(scale, scale, scale));
    PlaceIfMoved(*rect, eye.Position() + eye.Forward() * planeDistance);
}

Canvas* Canvas::NearestCanvas(const Component& component) {
    return component.GetComponentInParent<Canvas>(true);
}

void Canvas::RefreshRoots(const World& world) {
    const std::vector<Scene*> scenes = world.LoadedScenes();
    // A copy: a refresh moves transforms, and what listens to them may make canvases.
    const std::vector<Canvas*> canvases = LiveCanvases();
    for (Canvas* canvas : canvases) {
        const GameObject& object = *canvas->gameObject();
        if (&canvas->GetWorld() == &world && object.ActiveInHierarchy() &&
            std::find(scenes.begin(), scenes.end(), object.GetScene()) != scenes.end() &&
            canvas->IsRootCanvas()) {
            canvas->Refresh();
        }
    }
}

void Canvas::Awake() {
    LiveCanvases().push_back(this);
}

void Canvas::OnEnable() {
    Refresh();
}

Canvas::~Canvas() {
    std::erase(LiveCanvases(), this);
}

}  // namespace engine
