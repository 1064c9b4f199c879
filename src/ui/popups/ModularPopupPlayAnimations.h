#pragma once

#include <vector>

#include "engine/animation/AnimationPlayer.h"
#include "engine/animation/ClipTransition.h"
#include "engine/core/Event.h"
#include "engine/scene/Ref.h"
#include "engine/schema/Schema.h"
#include "ui/popups/ICompletable.h"
#include "ui/popups/ModularPopupHandler.h"

namespace game {

// One animation player and the clip it plays on the click.
struct PopupAnimationTuple {
    engine::Ref<engine::AnimationPlayer> animancer;
    engine::ClipTransition clip;

    static void Describe(engine::Schema<PopupAnimationTuple>& s);
};

// Plays its clips on the primary click; completes when the longest of them ends (the later
// one among equally long clips).
class ModularPopupPlayAnimations : public ModularPopupHandler, public ICompletable {
public:
    std::vector<PopupAnimationTuple> animationTuples;

    static void Describe(engine::Schema<ModularPopupPlayAnimations>& s);
    void InjectFrom(engine::IInstantiator&) override {}

    engine::Event<>& OnComplete() override { return onComplete_; }
    // Runs the click action.
    void Complete() override { Play(); }

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void Play();

    int longest_ = -1;
    engine::Ref<Button> primaryButton_;
    engine::Event<> onComplete_;
    engine::ScopedSubscription click_;
};

}  // namespace game
