/*
 * Stores the waiting encounters as references, next to the two events that announce their coming
 * and going. Register and Unregister are the only writers of the list.
 */
#pragma once

#include <vector>

#include "engine/di/Declarations.h"
#include "hub/npcs/INpcEncounterRegistry.h"

namespace game {

// One scene's registry of waiting encounters; each scene binds a fresh one.
class NpcEncounterRegistryService final : public INpcEncounterRegistry {
public:
    using Contracts = engine::Contracts<INpcEncounterRegistry, INpcEncounterRegistryService>;

    // This is the live list, not a copy: registering or unregistering while iterating over it can
    // invalidate the iterators.
    const std::vector<engine::Ref<CaptiveNpcEncounter>>& Npcs() const override { return npcs_; }
    engine::Event<CaptiveNpcEncounter&>& OnNpcRegistered() override { return registered_; }
    engine::Event<CaptiveNpcEncounter&>& OnNpcUnRegistered() override { return unregistered_; }
    void Register(CaptiveNpcEncounter& npc) override;
    void Unregister(CaptiveNpcEncounter& npc) override;
    // Counts entries rather than live encounters, so it can be true while GetClosestNpcTo, which
    // skips destroyed ones, returns null.
    bool HasAnyNpcEncounter() const override { return !npcs_.empty(); }
    // Ties go to the earlier registered.
    engine::Transform* GetClosestNpcTo(const engine::Vector3& position) override;

private:
    std::vector<engine::Ref<CaptiveNpcEncounter>> npcs_;
    engine::Event<CaptiveNpcEncounter&> registered_;
    engine::Event<CaptiveNpcEncounter&> unregistered_;
};

}  // namespace game
