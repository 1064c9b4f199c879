#pragma once

#include "foundation/utils/DebugToolsBuild.h"

#if ASHCAMP_DEBUG_TOOLS

#include <string>

#include "engine/core/Event.h"
#include "engine/di/Injectable.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector2.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"

namespace engine {
class Camera;
class Text;
template <typename T>
class Schema;
}  // namespace engine

namespace game {
class Button;
class IInputService;
class ITimeService;
class IUIManager;
}  // namespace game

namespace game::debugpanel {

// The testers' free camera: opened from the debug panel it pauses the game and hides the UI;
// the joystick slides it over the ground, held buttons zoom along its view, and the object
// at the centre of its view can be turned and pushed around.
class DebugCamera final : public engine::Component, public engine::IInjectable {
public:
    engine::Ref<engine::GameObject> debugCanvas;  // set in the template
    engine::Ref<engine::Text> canvasObjectText;
    engine::Ref<Button> closeButton;
    float zoomStrength = 0.5F;
    engine::Ref<Button> zoomInButton;
    engine::Ref<Button> zoomOutButton;
    engine::Ref<engine::GameObject> movementCanvas;
    float rotationStrength = 2.0F;
    float movementStrength = 1.0F;
    engine::Ref<Button> objectRotateLeftButton;
    engine::Ref<Button> objectRotateRightButton;
    engine::Ref<Button> objectMoveUpButton;
    engine::Ref<Button> objectMoveDownButton;
    engine::Ref<Button> objectMoveLeftButton;
    engine::Ref<Button> objectMoveRightButton;

    static void Describe(engine::Schema<DebugCamera>& s);
    // The last debug camera created, while it lives.
    static DebugCamera* Current() { return current_.Get(); }

    void InjectFrom(engine::IInstantiator& instantiator) override;
    void Construct(ITimeService& timeService, IUIManager& uiManager, IInputService& input);

    void Toggle(bool value);
    bool IsActive() const { return isActive_; }
    void SetIsActive(bool value) { isActive_ = value; }
    void ZoomInClick();
    void ZoomOutClick();
    engine::GameObject* TargetedObject() const { return targetedObject_.Get(); }

protected:
    void Awake() override;
    void Update() override;

private:
    // A rotation about the world up axis by this transform's yaw.
    engine::Quaternion Heading() const;
    void Target();
    void Manipulate();
    void Slide(engine::Vector2 direction);
    static bool Held(const engine::Ref<Button>& button);

    static inline engine::Ref<DebugCamera> current_;
    bool isActive_ = false;
    bool gameWasPaused_ = false;
    engine::Ref<engine::Camera> mainCamera_;
    engine::Ref<engine::GameObject> targetedObject_;
    ITimeService* timeService_ = nullptr;
    IUIManager* uiManager_ = nullptr;
    engine::ScopedSubscription closeClicked_;
    engine::ScopedSubscription directionChanged_;
};

}  // namespace game::debugpanel

#endif
