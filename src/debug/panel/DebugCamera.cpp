/*
 * Flies a camera through the paused scene and moves the object at the centre of its view. Toggle
 * starts the mode by pausing the game, hiding the interface and showing the debug canvas, and ends
 * it by undoing this. While active, each Update applies the held zoom buttons, picks the target
 * and then applies the held turn and move buttons to it. Sliding comes separately, through the
 * input direction event.
 */
#include "debug/panel/DebugCamera.h"

#if ASHCAMP_DEBUG_TOOLS

#include <cmath>

#include "engine/camera/Camera.h"
#include "engine/di/Instantiator.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/RaycastHit.h"
#include "engine/scene/Transform.h"
#include "engine/schema/Schema.h"
#include "engine/ui/Text.h"
#include "foundation/contracts/config/ITimeService.h"
#include "foundation/contracts/ui/IUIManager.h"
#include "ui/core/Button.h"
#include "ui/input/IInputService.h"

namespace game::debugpanel {

void DebugCamera::Describe(engine::Schema<DebugCamera>& s) {
    s.Field("debugCanvas", &DebugCamera::debugCanvas);
    s.Field("canvasObjectText", &DebugCamera::canvasObjectText);
    s.Field("closeButton", &DebugCamera::closeButton);
    s.Field("zoomStrength", &DebugCamera::zoomStrength);
    s.Field("zoomInButton", &DebugCamera::zoomInButton);
    s.Field("zoomOutButton", &DebugCamera::zoomOutButton);
    s.Field("movementCanvas", &DebugCamera::movementCanvas);
    s.Field("rotationStrength", &DebugCamera::rotationStrength);
    s.Field("movementStrength", &DebugCamera::movementStrength);
    s.Field("objectRotateLeftButton", &DebugCamera::objectRotateLeftButton);
    s.Field("objectRotateRightButton", &DebugCamera::objectRotateRightButton);
    s.Field("objectMoveUpButton", &DebugCamera::objectMoveUpButton);
    s.Field("objectMoveDownButton", &DebugCamera::objectMoveDownButton);
    s.Field("objectMoveLeftButton", &DebugCamera::objectMoveLeftButton);
    s.Field("objectMoveRightButton", &DebugCamera::objectMoveRightButton);
}

void DebugCamera::InjectFrom(engine::IInstantiator& instantiator) {
    instantiator.InjectMethod(*this, &DebugCamera::Construct);
}

void DebugCamera::Construct(ITimeService& timeService, IUIManager& uiManager,
                            IInputService& input) {
    timeService_ = &timeService;
    uiManager_ = &uiManager;
    directionChanged_ = engine::ScopedSubscription(
        input.OnInputDirectionChanged(), [this](engine::Vector2 direction) { Slide(direction); });
}

void DebugCamera::Awake() {
    mainCamera_ = engine::Ref<engine::Camera>(GetComponentInChildren<engine::Camera>(true));
    if (Button* close = closeButton.Get()) {
        closeClicked_ = engine::ScopedSubscription(close->OnClick, [this] { Toggle(false); });
    }
    current_ = engine::Ref<DebugCamera>(this);
}

void DebugCamera::Toggle(bool value) {
    if (value) {
        // Read before PauseGame, since afterwards the answer would be yes in any case. A game that
        // was already paused when the mode began therefore stays paused when it ends.
        gameWasPaused_ = timeService_ != nullptr && timeService_->GameIsPaused();
        if (timeService_ != nullptr) {
            timeService_->PauseGame(0.0F);
        }
        if (uiManager_ != nullptr) {
            uiManager_->Hide(true);
        }
    } else {
        if (!gameWasPaused_ && timeService_ != nullptr) {
            timeService_->ResumeGame(0.0F);
        }
        if (uiManager_ != nullptr) {
            uiManager_->Show(true);
        }
    }
    isActive_ = value;
    if (engine::GameObject* canvas = debugCanvas.Get()) {
        canvas->SetActive(value);
    }
}

void DebugCamera::ZoomInClick() {
    // Zooming moves the whole object along its view direction and leaves the lens alone. Update
    // calls this once per frame while the button is held, so zoomStrength is a distance per frame.
    transform()->SetPosition(transform()->Position() + transform()->Forward() * zoomStrength);
}

void DebugCamera::ZoomOutClick() {
    transform()->SetPosition(transform()->Position() - transform()->Forward() * zoomStrength);
}

void DebugCamera::Update() {
    if (!isActive_) {
        return;
    }
    if (Held(zoomInButton)) {
        ZoomInClick();
    }
    if (Held(zoomOutButton)) {
        ZoomOutClick();
    }
    // The target is picked after zooming, so the ray starts from the new position, and before
    // Manipulate, which acts on this frame's target.
    Target();
    Manipulate();
}

bool DebugCamera::Held(const engine::Ref<Button>& button) {
    const Button* held = button.Get();
    return held != nullptr && held->HeldDown();
}

// Starts from no target each frame, so looking away from an object releases it. The ray goes
// through viewport point (0.5, 0.5), the middle of the view, and finds only objects with a
// collider. The move buttons and the caption follow the result, and the caption is emptied when
// nothing is hit.
void DebugCamera::Target() {
    targetedObject_ = {};
    const engine::Camera* camera = mainCamera_.Get();
    const engine::PhysicsWorld* physics = engine::PhysicsWorld::Of(GetWorld());
    if (camera != nullptr && physics != nullptr) {
        const engine::Ray ray = camera->ViewportPointToRay({0.5F, 0.5F, 0.0F});
        engine::RaycastHit hit;
        if (physics->Raycast(ray.Origin(), ray.Direction(), hit) && hit.collider != nullptr) {
            targetedObject_ = engine::Ref<engine::GameObject>(hit.collider->gameObject());
        }
    }
    engine::GameObject* target = targetedObject_.Get();
    if (engine::GameObject* buttons = movementCanvas.Get()) {
        buttons->SetActive(target != nullptr);
    }
    if (engine::Text* text = canvasObjectText.Get()) {
        text->SetText(target != nullptr ? "Targeting\n" + target->Name() : std::string());
    }
}

// Keeps only the turn about the vertical axis. With the camera's pitch included, pushing forward
// while looking down would also drive things into the ground.
engine::Quaternion DebugCamera::Heading() const {
    return engine::Quaternion::AngleAxis(transform()->EulerAngles().y, engine::Vector3::up);
}

void DebugCamera::Manipulate() {
    engine::GameObject* target = targetedObject_.Get();
    if (target == nullptr) {
        return;
    }
    engine::Transform& moved = *target->transform();
    // Turns about the object's own up axis, given in world space, by rotationStrength for each
    // frame the button is held.
    if (Held(objectRotateLeftButton)) {
        moved.Rotate(moved.Up(), -rotationStrength, engine::Space::World);
    }
    if (Held(objectRotateRightButton)) {
        moved.Rotate(moved.Up(), rotationStrength, engine::Space::World);
    }
    // Directions are turned by the camera's heading, so left means left as seen in the view,
    // whichever way the target faces.
    const engine::Quaternion heading = Heading();
    const struct {
        const engine::Ref<Button>& button;
        engine::Vector3 direction;
    } pushes[] = {{objectMoveDownButton, engine::Vector3::back},
                  {objectMoveUpButton, engine::Vector3::forward},
                  {objectMoveLeftButton, engine::Vector3::left},
                  {objectMoveRightButton, engine::Vector3::right}};
    // Each held button adds its own step: forward and right together move diagonally, and opposite
    // buttons cancel out.
    for (const auto& push : pushes) {
        if (Held(push.button)) {
            moved.SetPosition(moved.Position() + heading * push.direction * movementStrength);
        }
    }
}

// The subscription stays in place while the mode is off, hence the check. The input's y becomes
// depth and height is left unchanged: at a heading of 90 degrees, input (0, 1) becomes (0, 0, 1)
// and moves the camera one unit along x.
void DebugCamera::Slide(engine::Vector2 direction) {
    if (!isActive_) {
        return;
    }
    transform()->SetPosition(transform()->Position() +
                             Heading() * engine::Vector3{direction.x, 0.0F, direction.y});
}

}  // namespace game::debugpanel

#endif
