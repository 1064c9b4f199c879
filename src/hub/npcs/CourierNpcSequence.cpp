/*
 * Runs a script on an NPC that does not exist until a rescue encounter spawns it. Init ties
 * element setup to the encounter's spawn event, GetNpc looks the NPC up through the encounter on
 * each call, and Tick holds the script back until the NPC is saved. The subscriptions end when a
 * scene change starts.
 */
#include "hub/npcs/CourierNpcSequence.h"

#include "engine/core/Log.h"
#include "engine/di/Instantiator.h"
#include "engine/scene/GameObject.h"
#include "foundation/scenes/ISceneService.h"
#include "hub/npcs/NpcRescueEncounter.h"

namespace game {

void CourierNpcSequence::Describe(engine::Schema<CourierNpcSequence>& s) {
    s.Base<NpcSequence>();
    s.Field("npcRescueEncounter", &CourierNpcSequence::npcRescueEncounter);
}

void CourierNpcSequence::InjectFrom(engine::IInstantiator& instantiator) {
    NpcSequence::InjectFrom(instantiator);
    instantiator.InjectMethod(*this, &CourierNpcSequence::ConstructCourier);
}

void CourierNpcSequence::ConstructCourier(ISceneService& sceneService) {
    sceneService_ = &sceneService;
}

void CourierNpcSequence::Init() {
    NpcRescueEncounter* encounter = npcRescueEncounter.Get();
    if (encounter == nullptr) {
        engine::log::Error("CourierNpcSequence " + gameObject()->Name() +
                           " has no rescue encounter; the courier stands still");
        return;
    }
    // Covers spawns still to come, while the check below covers one that has already happened;
    // without both, setup would depend on which of the two objects started first.
    subscriptions_.Add(encounter->OnNpcSpawned(), [this] { SetupSequenceElements(); });
    if (encounter->SpawnedNpc() != nullptr) {
        SetupSequenceElements();  // its chunk started the rescue first
    }
    if (sceneService_ != nullptr) {
        // Clearing the bag drops the spawn subscription and this one with it, so a late spawn
        // cannot set up elements during the change.
        subscriptions_.Add(sceneService_->OnSceneChangeStarted(),
                           [this] { subscriptions_.Clear(); });
    }
}

Npc* CourierNpcSequence::GetNpc() const {
    NpcRescueEncounter* encounter = npcRescueEncounter.Get();
    return encounter != nullptr ? encounter->SpawnedNpc() : nullptr;
}

void CourierNpcSequence::Tick() {
    NpcRescueEncounter* encounter = npcRescueEncounter.Get();
    // Setup happens at spawn but ticking waits for the rescue, so the elements exist for a while
    // without being driven.
    if (encounter != nullptr && encounter->SpawnedNpc() != nullptr && encounter->IsNpcSaved()) {
        NpcSequence::Tick();
    }
}

}  // namespace game
