#pragma once

#include <vector>

#include "engine/animation/ClipTransition.h"
#include "engine/scene/Ref.h"
#include "engine/schema/Schema.h"
#include "engine/tasks/Routine.h"
#include "engine/tasks/Task.h"
#include "foundation/contracts/minigames/WireAlignment.h"
#include "foundation/contracts/minigames/WireType.h"
#include "ui/core/Dialog.h"

namespace engine {
class AnimationPlayer;
class GameObject;
class Transform;
}  // namespace engine

namespace game {

class IUiPool;
class WireConnector;
class WireMiniGameTutorial;
class WireWidget;

// The wire game's screen: a Left and a Right column of wire widgets from the UI pool, one per
// end; after the win the completed window and the close animation, in game time.
class WireMiniGameDialog : public Dialog {
public:
    engine::Ref<engine::Transform> leftHolder;
    engine::Ref<engine::Transform> rightHolder;
    engine::ClipTransition openAnimation;
    engine::ClipTransition conectedAnimation;
    std::vector<engine::ClipTransition> shakeAnimations;
    engine::Ref<engine::GameObject> completedWindow;
    engine::Ref<engine::AnimationPlayer> completedWindowAnimator;
    engine::ClipTransition completedWindowAnimation;
    engine::ClipTransition closeAnimation;

    static void Describe(engine::Schema<WireMiniGameDialog>& s);
    void InjectFrom(engine::IInstantiator& instantiator) override;
    void Construct(IUiPool& uiPool);

    void Open(const std::vector<WireConnector*>& connectors);
    using Dialog::Open;
    // The widgets of the shown game go back to the pool.
    void Cleanup();
    // A random shown widget of the column; none when it has none.
    WireWidget* GetRandomWire(WireAlignment alignment) const;
    WireWidget* GetWireByType(WireAlignment alignment, WireType type) const;
    const std::vector<WireWidget*>& Wires() const { return wires_; }
    void Shake();
    void ConnectedAnimation();
    void Complete();
    void OnStartDragging();

protected:
    void OnInit() override;

private:
    engine::Task<void> AddWire(WireConnector* connector, int generation);
    engine::Routine Completion();

    std::vector<WireConnector*> connectors_;
    std::vector<WireWidget*> wires_;
    // Widgets that arrive for an earlier opening go straight back.
    int generation_ = 0;
    engine::AnimationPlayer* animationPlayer_ = nullptr;
    WireMiniGameTutorial* tutorial_ = nullptr;
    IUiPool* uiPool_ = nullptr;
};

}  // namespace game
