#pragma once

#include <vector>

#include "engine/animation/ClipTransition.h"
#include "engine/core/Event.h"
#include "engine/scene/Ref.h"
#include "engine/schema/Schema.h"
#include "engine/tasks/Routine.h"
#include "ui/core/Dialog.h"

namespace engine {
class AnimationPlayer;
class GameObject;
}  // namespace engine

namespace game {

class IMiniGamesFacade;
class Pressure;
class PressureWidget;

// The water-pipe game's screen: three gauges; once all are settled, the completed window, the
// close animation and the win, on real time.
class WaterPipeMiniGameDialog : public Dialog {
public:
    std::vector<engine::Ref<PressureWidget>> pressureWidgets;
    engine::ClipTransition openAnimation;
    engine::ClipTransition singlePipeFixedAnimation;
    engine::ClipTransition closeAnimation;
    engine::Ref<engine::GameObject> completedWindow;
    engine::Ref<engine::AnimationPlayer> completedWindowAnimator;
    engine::ClipTransition completedWindowAnimation;
    engine::Ref<engine::GameObject> tutorialHolder;

    static void Describe(engine::Schema<WaterPipeMiniGameDialog>& s);
    void InjectFrom(engine::IInstantiator& instantiator) override;
    void Construct(IMiniGamesFacade& miniGamesFacade);

    void Open(const std::vector<Pressure*>& pressures);
    using Dialog::Open;
    // A gauge was pressed: the hint has done its job.
    void OnFocus();
    void PlaySinglePipeFixedAnimation();
    void StartCompletionSequence();

protected:
    void OnInit() override;
    void OnDestroy() override;

private:
    engine::Routine Completion();

    engine::AnimationPlayer* animationPlayer_ = nullptr;
    IMiniGamesFacade* miniGamesFacade_ = nullptr;
    engine::ScopedSubscription adjusted_;
};

}  // namespace game
