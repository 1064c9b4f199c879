#pragma once

#include "engine/animation/ClipTransition.h"
#include "engine/math/Vector2.h"
#include "engine/schema/Schema.h"
#include "ui/core/Widget.h"

namespace engine {
class AnimationPlayer;
class AnimationState;
}  // namespace engine

namespace game {

class IInputService;
class ITapAnimationService;

// A tap-animation widget: turns this frame's tap into progress (one per frame however many
// came) and shows the progress while the service runs.
class BaseTapAnimationWidget : public Widget {
public:
    engine::Vector2 spawnOffset;  // inside the dialog's holder

    static void Describe(engine::Schema<BaseTapAnimationWidget>& s);

    void InjectFrom(engine::IInstantiator& instantiator) override;
    void Construct(ITapAnimationService& tapAnimationService, IInputService& input);

    float CurrentProgress() const { return currentProgress_; }
    virtual void Setup() = 0;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    virtual void ProcessTap();
    virtual void EndTapAnimation();
    ITapAnimationService* TapService() const { return tapAnimationService_; }
    // Plays the finishing clip once (the completion repeats until the service stops) and closes
    // the owning dialog when it ends; false without a clip or player.
    bool FinishWith(engine::AnimationPlayer* player, const engine::ClipTransition& transition);
    void ResetFinish() { finishing_ = false; }
    // Plays from its start; none without a clip or player.
    static engine::AnimationState* PlayFromStart(engine::AnimationPlayer* player,
                                                 const engine::ClipTransition& transition);

private:
    ITapAnimationService* tapAnimationService_ = nullptr;
    IInputService* input_ = nullptr;
    float currentProgress_ = 0.0f;
    bool finishing_ = false;
    engine::ScopedSubscription completed_;
};

}  // namespace game
