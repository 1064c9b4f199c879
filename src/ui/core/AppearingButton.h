#pragma once

#include <functional>

#include "engine/scene/Ref.h"
#include "ui/core/Button.h"

namespace engine {
class CanvasGroup;
class GameObject;
class RectTransform;
}  // namespace engine

namespace game {

class IUIManager;

// A button that arrives with a flying copy and a bounce. The flight runs on game time.
class AppearingButton : public Button {
public:
    engine::Ref<engine::GameObject> flyObject;  // set in the template

    void InjectFrom(engine::IInstantiator& instantiator) override;
    void Construct(IUIManager& uiManager);

    bool IsProcessingFly() const { return isProcessingFly_; }
    // The copy grows from the origin's place and size, shrinks towards 0.8 x this button's
    // size and jumps onto this button in 0.75 s; then it hides, the button appears and onDone
    // runs.
    void Fly(const engine::RectTransform& originRect, std::function<void()> onDone = {});
    // Shows the button with a wobble and a bounce from 0.8 scale.
    void Appear();
    virtual void UpdateView() = 0;

protected:
    void Awake() override;

private:
    IUIManager* uiManager_ = nullptr;
    engine::CanvasGroup* canvasGroup_ = nullptr;
    bool isProcessingFly_ = false;
};

}  // namespace game
