/*
 * Walks an NPC along a path and keeps its animations and bubble in step with the walk. RunToSafety
 * only records the target; Update hands it to the path follower in a later frame, and the arrival
 * comes back through HandleTargetReached, which raises the NPC's own event once per run. Init
 * passes the NPC to its animations, which Update then feeds with the current speed.
 */
#include "hub/npcs/Npc.h"

#include "engine/di/Instantiator.h"
#include "engine/scene/GameObject.h"
#include "engine/time/Time.h"
#include "hub/npcs/NpcAnimations.h"
#include "hub/npcs/NpcHubAnimations.h"
#include "objectives/popups/SpeechBubble.h"
#include "ui/world/WorldSpaceDialog.h"

namespace game {

void Npc::Describe(engine::Schema<Npc>& s) {
    s.Base<engine::PathFollower>();
    s.Implements<INpcView>();
    s.Field("animations", &Npc::animations);
    s.Field("npcLocomotion", &Npc::npcLocomotion);
    s.Field("runAwayImage", &Npc::runAwayImage);
    s.Field("distanceToPlayerToDisplay", &Npc::distanceToPlayerToDisplay);
}

void Npc::InjectFrom(engine::IInstantiator& instantiator) {
    instantiator.InjectMethod(*this, &Npc::Construct);
}

void Npc::Construct(IUIManager& uiManager) {
    uiManager_ = &uiManager;
}

void Npc::Awake() {
    agentArrival_ =
        engine::ScopedSubscription(DestinationReached, [this] { HandleTargetReached(); });
}

NpcHubAnimations* Npc::HubAnimations() const {
    return gameObject()->GetComponentInChildren<NpcHubAnimations>(true);
}

void Npc::Init(const NpcConfig& config) {
    // Only the address is kept, so the configuration must outlive the NPC's use of it.
    config_ = &config;
    if (NpcAnimations* figure = animations.Get()) {
        figure->Init(*this);
    }
}

void Npc::PlayLocomotion() {
    if (NpcAnimations* figure = animations.Get()) {
        figure->PlayLocomotion(npcLocomotion);
    }
}

void Npc::AssignLocomotionAnimation(const engine::AssetRef<engine::AnimationClip>& clip,
                                    int index) {
    // With two inputs, indices 0 and 1 are accepted; -1 or 2 is ignored without a log entry.
    if (index < 0 || static_cast<std::size_t>(index) >= npcLocomotion.inputs.size()) {
        return;
    }
    npcLocomotion.inputs[static_cast<std::size_t>(index)].clip = clip;
}

void Npc::RunToSafety(const engine::Vector3& savePosition, bool showIcon) {
    PlayLocomotion();
    SetEnabled(true);
    // Reopens the guard in HandleTargetReached; left true from an earlier run, it would swallow
    // this run's arrival.
    targetReached_ = false;
    runPending_ = true;
    // A run requested in frame 100 gets its destination in frame 101 at the earliest, even if
    // Update still runs in frame 100. A second request before then simply replaces the target.
    runRequestFrame_ = engine::Time::FrameCount();
    runTarget_ = savePosition;
    if (showIcon && runAwayImage.Get() != nullptr) {
        ShowRunAwayBubble();
    }
}

void Npc::ShowRunAwayBubble() {
    WorldSpaceDialog* layer = NpcBubble::Layer(uiManager_, "Npc");
    if (layer == nullptr) {
        return;
    }
    cachedBubble_.Keep(layer->DisplayBubble(runAwayImage.Shared(), *transform()),
                       distanceToPlayerToDisplay);
    // Read back after Keep, as the offset is set on the bubble now held.
    if (SpeechBubble* shown = cachedBubble_.Get()) {
        shown->SetOffset(engine::Vector3::up);
    }
}

void Npc::HandleTargetReached() {
    if (targetReached_) {
        return;
    }
    // Set before the event is raised, so a listener may call RunToSafety at once; set afterwards,
    // it would overwrite that call's reset and block the next arrival.
    targetReached_ = true;
    if (SpeechBubble* shown = cachedBubble_.Get()) {
        shown->Stop();  // the reference stays, as the last bubble shown
    }
    destinationReached_.Raise();
}

void Npc::Update() {
    if (runPending_ && engine::Time::FrameCount() > runRequestFrame_) {
        runPending_ = false;
        SetDestination(runTarget_);
    }
    // Follows the destination change so the new path is taken up in this frame, and precedes the
    // animations so they get the speed after the move.
    PathFollower::Update();
    if (NpcAnimations* figure = animations.Get()) {
        figure->Process(engine::Time::DeltaTime(), Velocity().Magnitude());
    }
}

}  // namespace game
