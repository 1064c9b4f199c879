#pragma once

#include <vector>

#include "engine/core/Event.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Transform.h"
#include "engine/schema/Schema.h"
#include "foundation/contracts/hub/MachinistNpc.h"

namespace game {

// The machinist beside the train. With its two waypoints set (the working place, then the train
// door) it steps out of the arrived train with its hat and a puff and walks to work, walks back
// to the door and disappears as the train leaves, and is gone while the train is away. Without
// them the figure appears and disappears in place.
class NpcMachinistAnimations final : public MachinistNpc {
public:
    engine::Ref<engine::GameObject> model;  // set in the scene
    std::vector<engine::Ref<engine::Transform>> waypoints;
    engine::Ref<engine::GameObject> hat;
    engine::Ref<engine::GameObject> puffEffect;
    float walkSpeed = 2.0F;  // world units a second

    static void Describe(engine::Schema<NpcMachinistAnimations>& s);

    void SetState(TrainState state) override;
    TrainState State() const { return state_; }
    bool Walking() const { return walkTarget_.Get() != nullptr; }
    // Raised when he stands at his working place, not when he disappears at the door.
    engine::Event<>& OnArrivedAtWork() { return arrivedAtWork_; }

protected:
    void Update() override;

private:
    bool HasWaypoints() const;
    void WalkTo(engine::Transform& target, bool hideThere);
    static void Show(const engine::Ref<engine::GameObject>& object, bool shown);

    TrainState state_ = TrainState::Arrived;
    engine::Ref<engine::Transform> walkTarget_;
    bool hideOnArrival_ = false;
    engine::Event<> arrivedAtWork_;
};

}  // namespace game
