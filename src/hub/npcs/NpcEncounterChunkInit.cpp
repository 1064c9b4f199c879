/*
 * Waits for a map chunk to initialise and then starts the captive encounter on the same object.
 * Construct finds the encounter and subscribes to the chunk; the chunk's event leads to
 * OnChunkInit, which passes on this object's position and the result of SavePosition. Without a
 * chunk or an encounter there is no subscription, so nothing starts.
 */
#include "hub/npcs/NpcEncounterChunkInit.h"

#include "engine/core/Log.h"
#include "engine/di/Instantiator.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"
#include "expeditions/run/ExpeditionReferences.h"
#include "expeditions/scene/ExpeditionArriveTruck.h"
#include "expeditions/scene/ExpeditionOneWayTeleport.h"
#include "hub/npcs/CaptiveNpcEncounter.h"
#include "world/map/MapChunk.h"

namespace game {

void NpcEncounterChunkInit::Describe(engine::Schema<NpcEncounterChunkInit>& s) {
    s.Field("mapChunk", &NpcEncounterChunkInit::mapChunk);
}

void NpcEncounterChunkInit::InjectFrom(engine::IInstantiator& instantiator) {
    instantiator.InjectMethod(*this, &NpcEncounterChunkInit::Construct);
}

void NpcEncounterChunkInit::Construct(ExpeditionReferences& expeditionReferences) {
    expeditionReferences_ = &expeditionReferences;
    encounter_ = GetComponent<CaptiveNpcEncounter>();
    MapChunk* chunk = mapChunk.Get();
    if (chunk == nullptr || !encounter_) {
        engine::log::Error("NpcEncounterChunkInit " + gameObject()->Name() + " has no " +
                           (chunk == nullptr ? "chunk" : "encounter") + "; its NPC never shows");
        return;
    }
    chunkInit_ = engine::ScopedSubscription(chunk->OnInit(), [this] { OnChunkInit(); });
}

engine::Vector3 NpcEncounterChunkInit::SavePosition() const {
    // The search runs when the chunk initialises, not at injection, so it sees the exits present
    // at that moment. With several exits the first one found wins.
    const auto exits = GetWorld().FindObjectsOfType<ExpeditionOneWayTeleportExit>();
    if (!exits.empty()) {
        return exits.front()->transform()->Position();
    }
    engine::GameObject* truck = expeditionReferences_ != nullptr
                                    ? expeditionReferences_->ExpeditionArriveTruck.Get()
                                    : nullptr;
    auto* arrival = truck != nullptr ? truck->GetComponent<ExpeditionArriveTruck>() : nullptr;
    if (arrival == nullptr) {
        engine::log::Error("NpcEncounterChunkInit " + gameObject()->Name() +
                           " finds no arrival truck; the NPC runs to its encounter");
        // The encounter's own place stands in as the goal, so Initialise still gets a usable
        // position and the encounter starts.
        return transform()->Position();
    }
    return arrival->PlayerAppearPosition();
}

void NpcEncounterChunkInit::OnChunkInit() {
    // The reference is read again because the encounter may have been destroyed between injection
    // and this event.
    if (CaptiveNpcEncounter* encounter = encounter_.Get()) {
        encounter->Initialise(transform()->Position(), SavePosition());
    }
}

}  // namespace game
