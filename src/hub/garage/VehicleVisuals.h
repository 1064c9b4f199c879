#pragma once

#include <functional>
#include <vector>

#include "engine/animation/AnimationPlayer.h"
#include "engine/animation/ClipTransition.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/schema/Schema.h"
#include "foundation/contracts/hub/IVehicleVisualsChanger.h"

namespace game {

// One look of the truck and its own animation player.
class VehicleVisuals final : public engine::Component, public IVehicleVisuals {
public:
    engine::Ref<engine::AnimationPlayer> animationPlayer;
    engine::ClipTransition arriveToExpedition;

    static void Describe(engine::Schema<VehicleVisuals>& s);

    void PlayArriveToExpedition(std::function<void()> onEnd) override;
    void StopAnimation() override;
};

// The truck's looks; the active one is the current.
class VehicleVisualsChanger final : public engine::Component, public IVehicleVisualsChanger {
public:
    std::vector<engine::Ref<VehicleVisuals>> visuals;

    static void Describe(engine::Schema<VehicleVisualsChanger>& s);

    IVehicleVisuals* CurrentVisuals() override;
};

}  // namespace game
