/*
 * Turns train states into a figure that walks between two points. SetState places the figure and
 * picks a walk target, Update moves it one step per call, and hideOnArrival_ decides whether the
 * end of the walk hides the figure or raises the arrival event.
 */
#include "hub/NpcMachinistAnimations.h"

#include "engine/math/Vector3.h"
#include "engine/time/Time.h"

namespace game {

void NpcMachinistAnimations::Describe(engine::Schema<NpcMachinistAnimations>& s) {
    s.Base<MachinistNpc>();
    s.Field("model", &NpcMachinistAnimations::model);
    s.Field("waypoints", &NpcMachinistAnimations::waypoints);
    s.Field("hat", &NpcMachinistAnimations::hat);
    s.Field("puffEffect", &NpcMachinistAnimations::puffEffect);
    s.Field("walkSpeed", &NpcMachinistAnimations::walkSpeed);
}

bool NpcMachinistAnimations::HasWaypoints() const {
    return waypoints.size() >= 2 && waypoints[0].Get() != nullptr && waypoints[1].Get() != nullptr;
}

void NpcMachinistAnimations::Show(const engine::Ref<engine::GameObject>& object, bool shown) {
    if (engine::GameObject* shownObject = object.Get()) {
        shownObject->SetActive(shown);
    }
}

void NpcMachinistAnimations::SetState(TrainState state) {
    state_ = state;
    engine::GameObject* figure = model.Get();
    // Arriving is only recorded: the figure and any walk under way stay as they are.
    if (figure == nullptr || state == TrainState::Arriving) {
        return;
    }
    if (!HasWaypoints()) {
        figure->SetActive(state == TrainState::Arrived);
        return;
    }
    switch (state) {
        case TrainState::Arrived:
            figure->transform()->SetPosition(waypoints[1]->Position());
            figure->SetActive(true);
            Show(hat, true);
            Show(puffEffect, false);
            Show(puffEffect, true);  // plays again from the start
            WalkTo(*waypoints[0].Get(), false);
            break;
        case TrainState::Departing:
            // Starts from wherever he stands, so a departure during the walk to work turns him
            // round.
            WalkTo(*waypoints[1].Get(), true);
            break;
        default:  // away
            walkTarget_ = nullptr;
            figure->SetActive(false);
            break;
    }
}

void NpcMachinistAnimations::WalkTo(engine::Transform& target, bool hideThere) {
    walkTarget_ = &target;
    hideOnArrival_ = hideThere;
}

void NpcMachinistAnimations::Update() {
    engine::Transform* target = walkTarget_.Get();
    engine::GameObject* figure = model.Get();
    if (target == nullptr || figure == nullptr) {
        return;
    }
    engine::Transform& walker = *figure->transform();
    walker.SetPosition(engine::Vector3::MoveTowards(walker.Position(), target->Position(),
                                                    walkSpeed * engine::Time::DeltaTime()));
    // The exact comparison relies on MoveTowards ending on the target itself. At speed 2 a 0.05 s
    // frame moves him up to 0.1 units.
    if (engine::Vector3::Distance(walker.Position(), target->Position()) > 0.0F) {
        return;
    }
    // Cleared before the event, so listeners see Walking() as false and a walk they start is kept.
    walkTarget_ = nullptr;
    if (hideOnArrival_) {
        figure->SetActive(false);
        return;
    }
    arrivedAtWork_.Raise();
}

}  // namespace game
