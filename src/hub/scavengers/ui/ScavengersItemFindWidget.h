/*
 * Declares the flight widget: one public Setup starts it, and it hides itself when done.
 */
#pragma once

#include "engine/animation/AnimationPlayer.h"
#include "engine/animation/ClipTransition.h"
#include "engine/scene/Ref.h"
#include "engine/schema/Schema.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "ui/core/Widget.h"

namespace game {

class IScavengersFacade;

// The small "+N" item-find flight a completed scavengers level plays.
class ScavengersItemFindWidget final : public Widget {
public:
    engine::Ref<engine::Image> itemFindIcon;
    engine::Ref<engine::Text> countText;
    // The fly clip runs on animationPlayer and the pop clip on panelAnimationPlayer, so hiding
    // this widget and popping the panel are separate steps.
    engine::ClipTransition flyClip;
    engine::ClipTransition popClip;
    engine::Ref<engine::AnimationPlayer> animationPlayer;
    engine::Ref<engine::AnimationPlayer> panelAnimationPlayer;

    static void Describe(engine::Schema<ScavengersItemFindWidget>& s);
    void InjectFrom(engine::IInstantiator& instantiator) override;
    void Construct(IScavengersFacade& scavengers);

    void Setup(int count);

private:
    // Called by the clip's end event, or directly by Setup when no clip plays.
    void FlightOver();

    IScavengersFacade* scavengers_ = nullptr;
};

}  // namespace game
