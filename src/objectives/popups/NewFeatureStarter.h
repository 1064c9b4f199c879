#pragma once

#include "engine/core/Event.h"
#include "engine/di/Injectable.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/schema/Schema.h"
#include "engine/tween/Tween.h"

namespace engine {
class Image;
}

namespace game {

class ICheckpointService;
class IGameStateMachine;
class IObjectiveSystem;
class IState;
class PopupDisplay;

// Starts an NPC's introduction over a dimmed screen each time free play in the hub begins
// while the story asks for it, and lifts the dimmer when the last page closes.
class NewFeatureStarter : public engine::Component, public engine::IInjectable {
public:
    static constexpr float kDimmedAlpha = 0.7F;
    static constexpr float kFadeSeconds = 0.15F;  // real time

    engine::Ref<engine::Image> background;  // set in the scene
    engine::Ref<PopupDisplay> popupDisplay;

    static void Describe(engine::Schema<NewFeatureStarter>& s);

protected:
    void Store(IObjectiveSystem& objectiveSystem, ICheckpointService& checkpoints,
               IGameStateMachine& stateMachine);
    void Subscribe();
    void Unsubscribe();
    void OnDestroy() override;

    // Whether the story stands where the conversation may start.
    virtual bool ShouldStart() = 0;
    // After the dimmer is gone.
    virtual void OnHidden() {}

    IObjectiveSystem& Objectives() const { return *objectiveSystem_; }
    ICheckpointService& Checkpoints() const { return *checkpoints_; }

private:
    void OnStateEntered(IState* state);
    engine::Task<void> Show();
    void Hide();
    void Fade(float to, bool deactivateAtEnd);

    IObjectiveSystem* objectiveSystem_ = nullptr;
    ICheckpointService* checkpoints_ = nullptr;
    IGameStateMachine* stateMachine_ = nullptr;
    engine::Tween fade_;
    engine::ScopedSubscription stateEntered_;
    engine::ScopedSubscription closed_;
};

}  // namespace game
