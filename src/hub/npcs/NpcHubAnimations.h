#pragma once

#include <optional>
#include <string>

#include "engine/core/Event.h"
#include "engine/di/Injectable.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Transform.h"
#include "engine/schema/Schema.h"
#include "hub/npcs/NpcAnimations.h"

namespace game {

class ICompletedObjectives;

// A hub NPC's figure: walks its NPC to a place when a building asks, tells listeners once it
// stands there, and stands the NPC at its working place from the start of a scene whose target
// objective is already done.
class NpcHubAnimations : public NpcAnimations, public engine::IInjectable {
public:
    static constexpr float kTurnSeconds = 0.3F;
    static constexpr float kMoveDelaySeconds = 1.0F;

    engine::Ref<engine::Transform> destinationTransform;  // set in the scene

    static void Describe(engine::Schema<NpcHubAnimations>& s);

    void InjectFrom(engine::IInstantiator& instantiator) override;
    void Construct(ICompletedObjectives& objectives) { objectives_ = &objectives; }

    void Init(Npc& npc) override;
    engine::Event<>& OnNpcReachedDestination() { return reachedDestination_; }
    void MoveToDestination();
    // After `delay` seconds of real time, runs the NPC to `destination`.
    void MoveToDestination(engine::Transform& destination, float delay, bool forceRotation);
    int MoveRequests() const { return moveRequests_; }

protected:
    void Start() override;
    void Update() override;

    virtual void OnTargetReached();
    virtual std::string GetTargetObjectiveGuid() const { return {}; }
    virtual void OnStartMoving() {}
    virtual void OnObjectiveCompleted() {}

    // The NPC's transform, or this figure's own when it walks with no NPC.
    engine::Transform& Body();
    void TurnTo(const engine::Transform& target);

private:
    void StartMoving();

    ICompletedObjectives* objectives_ = nullptr;
    engine::Ref<engine::Transform> destination_;
    std::optional<float> moveIn_;
    bool forceRotation_ = false;
    bool walking_ = false;
    int moveRequests_ = 0;
    engine::Event<> reachedDestination_;
    engine::ScopedSubscription npcArrival_;
};

}  // namespace game
